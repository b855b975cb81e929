#pragma once
// The automated payroll run: reads a stored configuration, validates it,
// builds the run's step list, starts the step control for the run's
// companies and executes the twenty step procedures, each handing the run's
// values to the screen of its step.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/Variant.h"
#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"
#include "staffdesk/automated-calculation/CalculoAutomatizadoRegras.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDPCalculoAutomatizadoFolha : public pl::TnDMDovodOroza,
                                        public pl::IWizardItem,
                                        public pl::IConfigZephProcedimento {
 public:
  TnMoxDPCalculoAutomatizadoFolha();
  ~TnMoxDPCalculoAutomatizadoFolha() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  // The run starts from the host's active company (its period is found when
  // none is active).
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  // IConfigZephProcedimento: the payment date is not asked of the assistant.
  void ConfigurarZephProcedimento(bool AEhCloud) override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;

  // --- page of the execution wizard -------------------------------------------------
  void SetControl(pl::IWizardControl* controle) override { FWizardControl = controle; }
  // Forgets the configuration and competence of an earlier run.
  void Show() override;
  // Leaves "CodigoCFG" and "Compet" of the run for the pages after it.
  void Hide() override;

  // --- revert of a run ----------------------------------------------------------------
  // The button "REVERTER": hands the competence, type, group, companies and
  // accounting type of the configuration to the period-deletion adapter.
  void actExecutarReverterProcesso();
  // What a revert would remove, as a JSON object (CODIGOTIPOCALC,
  // COMPETENCIA, CODIGOGRUPOPROC, EMPRESAS, INTEGRACAOCONTABIL, SITUACAO);
  // changes nothing.
  std::string ReverterProcessoCloud(int codigoConfig, int tipoCalculo, pl::TDateTime competencia);
  // The cloud build's button "REVERTER": the description of the panel's
  // configuration, type and competence written as "ReverterProcessoCloud.json"
  // to the output folder, its path named in the notices.
  void actExecutarReverterProcessoCloud();

  // --- values of the run ------------------------------------------------------------
  int CodigoTipoCalc() const;
  pl::TDateTime Compet() const;
  pl::TDateTime DataInicial() const;
  pl::TDateTime DataFinal() const;
  pl::TDateTime DataPagamento() const;
  std::uint8_t TipoExecucao() const;
  int CodigoConfig() const;
  pl::TDateTime DataRecolGPS() const { return FDataRecolGPS; }
  pl::TDateTime DataVctoGFIP() const { return FDataVctoGFIP; }
  // The step list of the loaded configuration (";1;2;9…").
  std::string Etapas() const;
  bool EtapaLigada(int etapa) const;
  // The procedures that ran in the last run, in order.
  const std::vector<std::string>& ProcedimentosExecutados() const { return executados_; }

 private:
  pl::IWizardControl* FWizardControl = nullptr;
  std::string ValorParametro(const char* alias) const;
  std::string Cfg(const char* coluna) const;
  int CfgInt(const char* coluna) const;
  std::string FiltroEmpresas(const char* coluna) const;
  void CarregarConfiguracao();
  void CarregarEmpresas();
  void ConferirDataPagamentoPeriodos();
  void ValidarConfiguracao();
  void EmpacotarNuvem();
  void MontarProcedimentos(std::vector<TProcedure>& lista);
  bool PodeSeguir();
  // A stop of the run: what the steps confirmed before it kept is said (the
  // calculation's own words for the step it stopped in), and the step it
  // stopped in is recorded in the steps' log as interrupted.
  void InformarParada(const std::vector<const TProcedure*>& confirmados);
  // The step-screen protocol: create by class name, fill, run, destroy.
  void ExecutarTela(const char* classe, const std::function<void(pl::TnDMDovodOroza&)>& preencher);
  void AtivarPeriodo(int empresa, int periodo);
  void EncontrarPeriodo();
  std::string Diretorio() const;

  // Step procedures.
  void VerificacaoInicialAutomacao();
  void CriarPeriodoCalculo();
  void ReconfigurarDMPeriodoCalculo();
  void CarregarPeriodoCalculoBase();
  void CalcularFolha();
  void ExecutarCalculoGPS();
  void ExecutarCalculoIRRF();
  void ExecutarCalculoIRRFTercOutEmp();
  void ExecutarCalculoPIS();
  void ExecutarCalculoSindical();
  void ExecutarGeracaoSEFIP();
  void GerarProvisoes13();
  void GerarProvisoes();
  void GerarProvisaoPorEmpresa(const char* classe, bool emDias);
  void ExecutarContabilizacao();
  void GerarRelatoriosBasicos();
  void GeracaoEventoseSocial();
  void GerarExportacaoSal();
  void GerarRelatorios();
  void EnviarArquivosFendo();
  void RestauraDMPeriodoCalculo();
  void GerarRelatorioEtapa(int etapa);
  // The report of a step between its statuses 1 and 4; a failed report
  // leaves 3 with its message for all companies.
  void GerarRelatorioComStatus(int etapa);

  std::unique_ptr<pl::TnClientDataSet> FCurCfgAutomatizacao;
  std::unique_ptr<pl::TnClientDataSet> FCurEmpresas;
  std::unique_ptr<pl::TnClientDataSet> FCurPeriodoCalculoBase;
  pl::TDateTime FDataVctoGFIP = 0;
  pl::TDateTime FDataRecolGPS = 0;
  int FCodigoEmpresaAtiva = 0;
  int FCodigoPerCalculoAtivo = 0;
  int FCodigoPerCalculoAtivoOld = 0;
  bool FStatusProvisaoIniciado = false;
  std::vector<std::string> executados_;
  int etapaEmCurso_ = 0;  // the step of the procedure under way (0: none)

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
