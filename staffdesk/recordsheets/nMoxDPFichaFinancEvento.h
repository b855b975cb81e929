#pragma once
// The financial sheet by event ("Ficha de Eventos"): the calculation event
// sheet with the contract's events of the period in the grid, the footer's
// bases and totals, and the period's contracts walked in the chosen order.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/db/LeiturasMemorizadas.h"
#include "staffdesk/frame/GradeEventosCalculo.h"
#include "staffdesk/recordsheets/nMoxDPCalculoEvento.h"
#include "staffdesk/salaryadjust/ContratosConferencia.h"

class TmoxOMascEvento;

namespace staffdesk {

class TnMoxDPFichaFinancEvento : public TnMoxDPCalculoEvento {
 public:
  TnMoxDPFichaFinancEvento();
  ~TnMoxDPFichaFinancEvento() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  std::vector<std::string> GravarSaidas() override;

  void ExecSqlDetail() override;
  void LoadValuesInGrid(pl::TnClientDataSet& cursor) override;
  void actAnterior(void* sender = nullptr) override;
  void actProximo(void* sender = nullptr) override;
  void actAnteriorPer(void* sender = nullptr) override;
  void actProximoPer(void* sender = nullptr) override;
  void actMCalcularFuncionario(void* sender = nullptr) override;
  // During a contract move, the company's periods read once.
  pl::TnClientDataSet& cdsPeriodoCalc() override;

  // The footer totals of a contract in a period, as the web client asks for
  // them: {"AProventos":"1.234,56",...}.
  virtual std::string GetValoresTotalizadoresCloudAjax(int ACodigoEmpresa, int ACodigoPerCalculo, int ACodigoFuncContr);

  // The contract's job, CBO, branch and payment date in the period:
  // {"CodigoCargo":..,"CBO":..,"CodigoEstab":..,"DataPgtoFolha":..}; {} without
  // a row (also without the union's agreement row), {"erro":..} on failure.
  virtual std::string GetDadosFuncionarioAjax(int ACodigoEmpresa, int AcodigoFuncContr, int ACodigoPerCalculo);

  // --- salary band and eSocial sending of the contract shown ---------------------
  // "Faixas Remuneração": the band in force at the period's competence is
  // maintained (or a first one registered); the contract is recalculated
  // when the maintenance says so.
  virtual void ActFaixaRemunExecute(void* sender = nullptr);
  virtual void HabilitarDesabilitarBtnFaixaRemun();
  // The contract's band row in force at the period's competence.
  void CarregarCurHistoricoFaixaRemun();
  bool ExisteFaixaRemun();
  // "Gerar Evento eSocial": after the confirmation, the S-1200 and S-1210
  // transactions of the contract for the period.
  virtual void ActeSocialExecute(void* sender = nullptr);
  virtual void GerarEventoeSocial(int ACodigoEmpresa, int ACodigoTipoCalc, pl::TDateTime ACompet);
  virtual void HabilitarDesabilitarBotaoeSocial();
  // {"CODIGOEMPRESA":..,"CODIGOPERCALCULO":..,"CODIGOFUNCCONTR":..} -> {} or
  // {"erro":..}; no confirmation and no enabled-state check.
  virtual std::string GerarTransacaoeSocialAjax(const std::string& AParams);

  pl::TnClientDataSet* CurHistFaixaRemun() const { return FCurHistFaixaRemun.get(); }
  bool EhParaAtualizar() const { return FEhParaAtualizar; }

  pl::TnClientDataSet& Grade() { return FGrade; }
  const TnTotaisEventosCalculo& Totais() const { return FTotais; }
  TnContratosConferencia& Contratos() { return FContratos; }

 private:
  struct TPeriodoFicha {
    bool Existe = false;
    int CodigoEmpresa = 0, CodigoTipoCalc = 0;
    pl::TDateTime Compet = 0, DataPgto = 0;
  };
  TPeriodoFicha AbrirPeriodoCalculo(int empresa, int periodo);
  // While one contract is being shown (from the run to its enabled states),
  // the period's row read once; outside it, read every time.
  TPeriodoFicha PeriodoDoPasso(int empresa, int periodo);
  // The contract's showing is over: the next one reads afresh.
  void FecharPasso();
  struct TContratoPainel {
    int Empresa = 0, Periodo = 0, Contrato = 0;
  };
  bool FNoPasso = false;
  class TMudanca;
  bool FNaMudanca = false;
  pl::TnClientDataSet* FCatalogoDaMudanca = nullptr;
  int FEmpresaDaMudanca = 0;
  std::optional<std::pair<TContratoPainel, TPeriodoFicha>> FPeriodoDoPasso;
  // The panel for which the run set the eSocial button.
  std::optional<TContratoPainel> FBotaoeSocialDoPasso;
  // The IRRF deduction per dependant in force at the end of the payment
  // date's month (0 without a table).
  double CarregarTabelaIRRF(pl::TDateTime dataPgto);
  // That of the period's payment date; 0 when the period is not found.
  double DeducaoPorDependente(int empresa, int periodo);
  void DepoisDeMostrarContrato();

  std::unique_ptr<pl::TnClientDataSet> FCurHistFaixaRemun;
  // A run: the clerk's Executar and the contract steps after it. The
  // period, tax table, eSocial and company look-ups of its first step serve
  // the later ones (until a write of the connection); the next clerk's run
  // or the screen's end forgets them.
  pl::TLeiturasDaExecucao FLeiturasDaExecucao;
  bool FCarregouPeriodo = false;
  pl::TnClientDataSet FGrade;
  std::unique_ptr<TmoxOMascEvento> MascEvento;
  std::unique_ptr<pl::TnClientDataSet> FCurCalculoEvento, FCurCalculoEventoProf;
  int FProfEmpresa = 0, FProfPeriodo = 0;
  TnTotaisEventosCalculo FTotais;
  TnContratosConferencia FContratos;
};

}  // namespace staffdesk
