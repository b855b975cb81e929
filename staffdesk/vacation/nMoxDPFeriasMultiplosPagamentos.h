/*
 * Declares the data module that splits vacation receipts into dated instalments, with its form,
 * validation, run and private steps. The steps take few arguments and share their state through
 * the members: the form values in FParametros, the receipt, event and advance cursors, and the
 * maps of competences and event totals. A step that reads a cursor or a map therefore depends on
 * the step that filled it. The payroll recalculation is the exception: PrepararCalculoNormal hands
 * its object to RecalcularFolhaNormal as a parameter.
 */
#pragma once
// The vacation paid in several instalments: every main receipt of a window
// gets one instalment receipt per payment row (date and percentage), each
// with the main receipt's events in proportion as movement postings, and
// every instalment is calculated. Optionally the main receipt is first
// adjusted with zero postings and recalculated, with the month's payroll.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"

// Declared here without its definition, which is enough for the signatures below; code that
// destroys the returned unique_ptr must include the full type.
class TCalculoFolha;

namespace staffdesk {

class TnMoxDPFeriasMultiplosPagamentos : public pl::TnDMDovodOroza {
 public:
  struct TParametros {
    pl::TDateTime InicioFeriasDE = 0;
    pl::TDateTime InicioFeriasATE = 0;
    std::string CodigoGrupoProc, CodigoEmpresa, Filial, Organograma, CodigoFuncContr, Sindicato;
    int TipoContrato = 0;
    bool AjutaReciboOriginalFerias = false;
  };
  // The zero defaults matter: FListaTotalizarEventos stores these by value, so a key met for the
  // first time through operator[] starts its sums at zero.
  struct TRecValoresEventoTotalizados {
    int CodigoEvento = 0;
    double BaseEvento = 0;
    double ValorEvento = 0;
    double ValorSomaEvento = 0;
  };

  TnMoxDPFeriasMultiplosPagamentos();
  ~TnMoxDPFeriasMultiplosPagamentos() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  // The percentages, as decimals of four places, add up to 100.
  static bool PercentuaisSomam100(const std::vector<double>& percentuais);

 private:
  // One row of the payment list. Percentual is a share of 100, so two equal instalments are 50 and
  // 50.
  struct TnPagamento {
    pl::TDateTime Data = 0;
    double Percentual = 0;
  };

  void CarregarParametros();
  std::string Empresas() const;
  std::string MontarFiltroRecibos() const;
  std::string MontarFiltroEventos() const;
  void AbrirCursorMultiplosRecibos();
  bool PossuiMultiplosRecibosMesmaCompetencia(int empresa, int contrato) const;
  void VerificarAdiantamentos();
  void AbrirCursoresRecibos();
  void ValidarPeriodosESocial();
  void AjustarRecibosOriginais();
  void ExcluirParcelasAnteriores();
  void LimparDataPgtoReciboOriginal();
  void ZerarEventosReciboOriginal();
  void RecalcularRecibosOriginais();
  // Gives back two results: the int returned and the competence written through the last
  // parameter.
  int VerificarCalculoNormalNaCompetencia(int empresa, int contrato, int seq, pl::TDateTime inicio,
                                          pl::TDateTime fim, pl::TDateTime pgto, pl::TDateTime& compet);
  // Ownership passes to the caller, while RecalcularFolhaNormal borrows the object by reference.
  std::unique_ptr<TCalculoFolha> PrepararCalculoNormal(int empresa, int contrato);
  void RecalcularFolhaNormal(TCalculoFolha& c);
  void GerarRecibosParcelados();
  void DividirRecibosFerias();
  void CalcularRecibosParcelados();
  void AtualizarTelas();
  void Postar(int seqRecibo, int seq, int evento, double referencia, double valor, const pl::Variant& origem);
  std::vector<TnPagamento> Pagamentos();
  bool EhProfessor() const;
  std::string Chave(const char* campo) const;

  TParametros FParametros;
  std::unique_ptr<pl::TnClientDataSet> FCursorRecibosOriginais;
  std::unique_ptr<pl::TnClientDataSet> FCursorRecibosParcelado;
  std::unique_ptr<pl::TnClientDataSet> FCursorEventosFerias;
  std::unique_ptr<pl::TnClientDataSet> FCursorEvento;
  std::unique_ptr<pl::TnClientDataSet> FCursorAdtFerias;
  // Held by value and named, unlike the other cursors, so it lives as long as the module and needs
  // no null test.
  pl::TnClientDataSet FCursorDataPgto{"pDataPgto"};
  std::unique_ptr<pl::TnClientDataSet> FcurPeriodoCalculoAnt;
  std::unique_ptr<pl::TAutoExecBlockCommand> FBlock;
  std::unique_ptr<pl::TnAviso> FAviso;
  std::unique_ptr<pl::TnClientDataSet> FCursorMultiplosRecibos;
  // A const method such as PossuiMultiplosRecibosMesmaCompetencia must look up with find or at,
  // since operator[] would insert.
  std::map<std::pair<int, int>, int> FMesmaCompetencia;
  std::map<int, TRecValoresEventoTotalizados> FListaTotalizarEventos;
  std::map<std::string, int> FPrimeiroEventoEstrutura;

  // The bound is unknown here, so FormParams can build its span only after the definition of the
  // array.
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
