#pragma once
// Check of an agreement made effective: the contracts of the type-7 period
// one by one, each with its calculated events, earnings, deductions, tax
// bases and net pay, and the instalment detail of the contract.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Wizard.h"
#include "staffdesk/frame/GradeEventosCalculo.h"
#include "staffdesk/salaryadjust/ContratosConferencia.h"
#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcDissidioBase.h"

class TmoxOMascEvento;

namespace staffdesk {

class TnMoxDMSindDissidioCalculoParcDet;

class TnMoxDPConferenciaCalcEfetivadoDissidio : public TnMoxDPConferenciaCalcEfetivadoDissidioBase,
                                                public pl::IWizardItem {
 public:
  TnMoxDPConferenciaCalcEfetivadoDissidio();
  ~TnMoxDPConferenciaCalcEfetivadoDissidio() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void Refresh() override;
  void ExecSqlDetail() override;
  void LoadValuesInGrid(pl::TnClientDataSet& cursor) override;
  void actAnterior(void* sender = nullptr) override;
  void actProximo(void* sender = nullptr) override;
  void actAnteriorPer(void* sender = nullptr) override;
  void actProximoPer(void* sender = nullptr) override;
  void actMCalcularFuncionario(void* sender = nullptr) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  // The grid and, beside it, the footer's values.
  std::vector<std::string> GravarSaidas() override;

  virtual void BuscarFuncPeriodo(void* sender = nullptr);
  virtual void ReordenarFunc(void* sender = nullptr);
  virtual void AtualizaFunc();
  virtual void CriarActionDetalhamentoDissidio(pl::TnFrmVisual& form);
  // Opens the instalment detail of the panel's contract.
  virtual void actDetalhamentoDissidioExecute(void* sender = nullptr);
  // The formatted totals of one contract's events (the web page's request).
  virtual TnDocumentoTotais GetValoresTotalizadoresCloudAjax(int ACodigoEmpresa, int ACodigoPerCalculo,
                                                             int ACodigoFuncContr);
  // The contract the period's list stands on (0 when none) and how many
  // deferred runs the list started.
  virtual int ContratoDaLista();
  virtual int ExecucoesAgendadas();
  // The totals document of the last run, formatted.
  virtual TnDocumentoTotais Totais();
  pl::TnClientDataSet& nClientDataSet() { return FGrade; }

  void SetControl(pl::IWizardControl* controle) override { FWizardControl = controle; }
  void Show() override;
  void Hide() override {}

  // Shows the detail window; without it the detail's rows go to the output folder.
  std::function<void(TnMoxDMSindDissidioCalculoParcDet&)> MostrarDetalhamento;

 protected:
  // Members of the totals document, in order.
  static const TnMembroTotal kMembros[];
  void ZerarTotais() { FTotais.Zerar(); }
  void AcumularTotais(const TnLinhaEventoCalculo& linha);
  void FormatarTotais();
  // The deduction per dependant at the payment date of the company's period.
  double DeducaoPorDependente(int empresa, int periodo);

  pl::TnClientDataSet FGrade;
  TnContratosConferencia FContratos;
  std::unique_ptr<pl::TnClientDataSet> FCurCalculoEvento, FCurCalculoEventoProf, curTabelaIRRF;
  std::unique_ptr<TmoxOMascEvento> MascEvento;
  TnTotaisEventosCalculo FTotais;
  bool FPossuiEventoPLR = false;
  int FPeriodoTela = 0;
  pl::IWizardControl* FWizardControl = nullptr;
};

}  // namespace staffdesk
