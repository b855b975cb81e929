#pragma once
// Controllers that finish a payslip's print data once its lines are laid
// out in sheets: the totals rows of every sheet (totals, foot message) and
// the printed form of the lines' references.
#include <memory>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "staffdesk/payslipcost/payslip/nMoxHoleriteModelo.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"
#include "staffdesk/payslipcost/payslip/nmoxOTotalizadorImpostosHolerite.h"

class TmoxOMascEvento;
class TnHorasParaDia;

class TnMoxOControleBaseHolerite {
 public:
  virtual ~TnMoxOControleBaseHolerite() = default;
  void SetcdsCabecalhoFuncionario(pl::TnClientDataSet* ds) { FcdsCabecalhoFuncionario = ds; }
  void SetcdsItensEventos(pl::TnClientDataSet* ds) { FcdsItensEventos = ds; }
  void SetFuncionarios(TnMoxListaFuncionariosHolerite* l) { FFuncionarios = l; }

 protected:
  // Restricts the dataset to the current employee (and taker, the column
  // after the four keys in its index).
  void RangeFuncionario(pl::TnClientDataSet& ds) const;
  void RangeFuncionarioTomador(pl::TnClientDataSet& ds) const;

  int FNumeroFolha = 0;
  TnMoxHoleriteFuncionario* FFuncAtual = nullptr;
  TnMoxListaFuncionariosHolerite* FFuncionarios = nullptr;
  pl::TnClientDataSet* FcdsCabecalhoFuncionario = nullptr;
  pl::TnClientDataSet* FcdsItensEventos = nullptr;
  TnMoxHoleriteTomador* FTomatorAtual = nullptr;
};

class TnMoxOControleTotalizadoresHolerite : public TnMoxOControleBaseHolerite {
 public:
  TnMoxOControleTotalizadoresHolerite();
  ~TnMoxOControleTotalizadoresHolerite() override;

  void SetcdsTotalizadores(pl::TnClientDataSet* ds) { FcdsTotalizadores = ds; }
  void SetcdsEventosTotalizadoresCalculoEvento(pl::TnClientDataSet* ds) { FcdsEventosTotalizadoresCalculoEvento = ds; }
  void SetcdsEventosTotalizadoresCalculoRateio(pl::TnClientDataSet* ds) { FcdsEventosTotalizadoresCalculoRateio = ds; }
  void SetValorCotacao(double v) { FValorCotacao = v; }
  void SetParametros(const TnMoxOParamEnvelopePgto* p) { FParametros = p; }

  // One totals row per sheet of every employee.
  void CarregarTotalizadores();

 private:
  void PassoFolhas(bool ATomador);
  void CalcularTotais();
  void GravarTotais();
  void MontarMensagem();
  std::string TextoSalarioBase() const;
  std::string Valor(double AValor) const;  // converted, as text

  pl::TnClientDataSet* FcdsTotalizadores = nullptr;
  pl::TnClientDataSet* FcdsEventosTotalizadores = nullptr;
  int FUiltimaFolhaFuncionario = 0;
  double FValorCotacao = 1;
  std::unique_ptr<TnMoxTotaisFolhaFuncionarioHolerite> FTotalFuncionario;
  const TnMoxOParamEnvelopePgto* FParametros = nullptr;
  pl::TnClientDataSet* FcdsEventosTotalizadoresCalculoRateio = nullptr;
  pl::TnClientDataSet* FcdsEventosTotalizadoresCalculoEvento = nullptr;
  // The vacation events discounted and the loan instalments, read once per
  // company and period (competence) and searched by contract.
  pl::TnClientDataSet& FeriasEvDcto(int AEmpresa, int APeriodo);
  pl::TnClientDataSet& ParcelasVale(int AEmpresa, pl::TDateTime ACompet);
  std::unique_ptr<pl::TnClientDataSet> cFeriasEvDcto;
  int FFeriasEmpresa = -1, FFeriasPeriodo = -1;
  std::unique_ptr<pl::TnClientDataSet> cParcelasVale;
  int FValeEmpresa = -1;
  pl::TDateTime FValeCompet = -1;
};

class TnMoxOControleReferenciasHolerite : public TnMoxOControleBaseHolerite {
 public:
  TnMoxOControleReferenciasHolerite();
  ~TnMoxOControleReferenciasHolerite() override;

  void SetcdsFuncContratoProf(pl::TnClientDataSet* ds) { FcdsFuncContratoProf = ds; }
  void SetDetalharProfessor(TnProfessor p) { FDetalharProfessor = p; }
  void SetParamCodigoGrupoProc(std::string s) { FParamCodigoGrupoProc = std::move(s); }
  void SetParamCodigoEmpresa(std::string s) { FParamCodigoEmpresa = std::move(s); }
  void SetParamCodigoFuncContr(std::string s) { FParamCodigoFuncContr = std::move(s); }
  // "pHoraDia": 1 hours, 2 days, 3 days except absences.
  void ExibirReferencia(unsigned char v) { FExibirReferencia = v; }
  // "pDemonstrarRefProfessor": 1 weekly classes, 2 hours.
  void ExibirRefProfessor(unsigned char v) { FExibirRefProfessor = v; }

  // Rewrites REFEREVENTO of every line into its printed form.
  void AjustarDescricaoReferencias();

 private:
  std::string FormatarReferencia();

  std::unique_ptr<TmoxOMascEvento> FMascEvento;
  std::unique_ptr<TnHorasParaDia> FHorasParaDia;
  unsigned char FExibirReferencia = 1;
  unsigned char FExibirRefProfessor = 1;
  TnProfessor FDetalharProfessor = TnNaoDetalhar;
  std::string FParamCodigoGrupoProc, FParamCodigoEmpresa, FParamCodigoFuncContr;
  pl::TnClientDataSet* FcdsFuncContratoProf = nullptr;
};
