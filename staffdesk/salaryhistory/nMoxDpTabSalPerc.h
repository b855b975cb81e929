#pragma once
// The percentage salary adjustment ("Reajuste Salarial em Percentuais"): a
// run generates a draft batch by salary bands, by a fixed salary or by the
// bands' values, or removes the salary rows of an alteration date; the batch
// is reviewed in the draft grid and its ticked rows made effective. The bands
// are typed in a grid of their own below the draft.
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/salaryadjust/LoteReajuste.h"
#include "staffdesk/salaryadjust/ReajustePercentualRegras.h"

namespace staffdesk {

class TnMoxDpTabSalPerc : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  // The adjustment's window: the grid of the pending rows.
  std::string GetFormClass() const override { return "TnMoxFPConsultaTabSalPerc"; }

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;
  // The extra condition of the batch look-up ("" none).
  virtual std::string ConsultFiltroAdic(std::string_view alias) const;

  // The variant created under this name writes the band adjustment straight
  // into the salary history, inside its caller's transaction.
  static constexpr const char* kNomeSimulacao = "nMoxDPTabSalPercSimulVROZ";
  bool Simulacao() const { return pl::SameText(Name, kNomeSimulacao); }

  pl::TnClientDataSet& Lote() { return lote_.Dados(); }
  pl::TnClientDataSet& Faixas() { return faixas_; }
  const pl::TnAviso& Avisos() const { return FnAviso; }

 private:
  void DoProcess();
  void CarregarLote();
  void RegraFaixas();

  // --- generation ----------------------------------------------------------------------
  std::string FiltroFuncionario() const;
  void CarregarFuncContratoProf();
  bool TipoAulaSelecionado(int empresa, int contrato, int tipoAula) const;
  // "code description" of a selected class type; "" for none.
  std::string DescricaoTipoAula(int empresa, int contrato, int tipoAula) const;
  std::vector<TnFaixaSalarial> LerFaixas() const;
  // A contract skipped by the admission, dismissal or history checks.
  bool ContratoForaDoReajuste(int empresa, int contrato);
  double PisoDoContrato(int empresa, int contrato, int tipoSalario);
  void GravarSimulacao(const pl::TnClientDataSet& linha, const TnValoresSalario& valores, double percentual,
                       bool novoContrato);
  void GravarRascunhoLinha(const pl::TnClientDataSet& linha, double percentual, double salario, double antecipacao,
                           double complemento);
  void ExecutarGeracao();
  void Reajustar();
  void Substituir();
  void SubstituirPorFaixas();
  void Remover();
  void IniciarContagem(std::string_view titulo);
  void Contar(int empresa, bool final);

  static const pl::ParamItemDef Form[];
  pl::TnAviso FnAviso;
  TnLoteReajuste lote_{*this, FnAviso};
  pl::TnClientDataSet faixas_{"cdsFaixas"};

  int FTipoReajuste = 1;
  int FCodigoReajusteSalConf = 0;
  int FCodigoMotivo = 0;
  pl::TDateTime FDtInicial = 0;
  std::string FEmpresas, FFuncContratos;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  int FCodigoEmpresa = 0, FQtdRegistro = 0;

  // Cursors of a run.
  std::unique_ptr<pl::TnClientDataSet> FcurFuncSalario, FCurHistorico, FcurFuncionario, FListaSeq;
  std::vector<std::tuple<int, int, int, std::string>> FCurFuncContratoProf;
  std::set<std::tuple<int, int, int>> FTiposAulaSelecionados;
  std::vector<std::vector<pl::Variant>> FLinhas;
};

}  // namespace staffdesk
