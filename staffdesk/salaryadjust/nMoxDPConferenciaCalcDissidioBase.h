#pragma once
// Check of a collective agreement's calculation contract by contract: the
// contract's header (job, CBO, branch, payment date, salary type), the
// agreement's periods of the contract with their navigation, and the footer
// of tax bases and totals. The draft screen works on the periods of type 5,
// the effective one on those of type 7; the detail rows belong to the
// screens derived from them.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "staffdesk/frame/GradeEventosCalculo.h"

class TCalculoFolha;

namespace staffdesk {

// What both check screens share; not registered itself.
class TnConferenciaCalcDissidio : public pl::TnDMDovodOrozaGrid {
 public:
  TnConferenciaCalcDissidio();
  ~TnConferenciaCalcDissidio() override;

  std::vector<std::string> PegarRelatorios() const override { return {"nmoxRRHoleriteGrafico"}; }
  // The process whose run sequence the screen checks.
  std::string ClasseProcesso() const { return "TnMoxDPCalculo"; }

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void Refresh() override;
  // Frees the registered event modules the screen's pages opened under the
  // screen's names ("EventoVarFunc"; the effective screen "EventoFixoFunc" too).
  void DataModuleDestroy() override;

  // Working copies of one operation; every ExecSQL clears them.
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  int CodigoPerCalculo() const { return FCodigoPerCalculo; }
  int CodigoFuncContr() const { return FCodigoFuncContr; }
  int CodigoSindDissidio() const { return FCodigoSindDissidio; }
  void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; }
  void SetCodigoPerCalculo(int v) { FCodigoPerCalculo = v; }
  void SetCodigoFuncContr(int v) { FCodigoFuncContr = v; }
  void SetCodigoSindDissidio(int v) { FCodigoSindDissidio = v; }
  bool EhParaAtualizar() const { return FEhParaAtualizar; }
  void SetEhParaAtualizar(bool v) { FEhParaAtualizar = v; }
  bool CriarRodape() const { return FCriarRodape; }
  void SetCriarRodape(bool v) { FCriarRodape = v; }
  const std::string& TipoSalario() const { return FTipoSalario; }
  void SetPodeForcarRefresh(bool v) { FPodeForcarRefresh = v; }
  bool PodeForcarRefresh() const { return FPodeForcarRefresh; }
  const std::string& TipoQuebraCaixa() const { return FTipoQuebraCaixa; }
  pl::TDateTime Compet() const { return FCompet; }

  // The header and footer display controls by name ("Inicial", "Final",
  // "Pgto", "Proventos", "BaseINSSNorm"...); "" for a control not built.
  // (Virtual, as every member the host and other modules call.)
  virtual std::string Exibicao(std::string_view nome) const;
  virtual void SetExibicao(std::string_view nome, std::string_view texto);
  virtual bool TemExibicao(std::string_view nome) const;

  virtual void ExecSQL();
  void SetCodePeriodoCalculo();
  void SelectPeriodoCalculo();
  void SetCodeFuncionario();
  void SelectFuncionario();
  void SelectTipoSalario();
  // Salary type of the contract's row in force at the date ("0" when none).
  std::string TipoSalarioNaData(int empresa, int contrato, pl::TDateTime data);
  virtual void GetPeriodo();
  virtual std::string PegarCodigoPerCalculo();
  virtual void ClearFooter();
  // The event catalogue (the registered event module "TnMoxDMEvento" of
  // suffix "FichaFinancConfCalcDissidio"), copied into CdsEventos indexed by
  // "CodigoEvento", with the positions of its five fields.
  virtual void GetEvento();
  pl::TnClientDataSet* CdsEventos() const { return FCdsEventos.get(); }
  int ixDescrEvento = -1, ixTipoEvento = -1, ixCodigoEstrut = -1, ixCodigoProced = -1, ixReferEvento = -1;
  // The employee's situation as the label shows it (text and colour).
  const std::string& TextoSituacao() const { return FTextoSituacao; }
  const std::string& CorSituacao() const { return FCorSituacao; }
  // The agreement's period catalogue of the screen's calculation type.
  virtual pl::TnClientDataSet& cdsPeriodoCalc();
  // The contract's period list (null until first read).
  pl::TnClientDataSet* PeriodoNav() const { return FCurPeriodoNav.get(); }
  // How many times the period list was read (opened or refreshed).
  int LeiturasPeriodo() const { return FLeiturasPeriodo; }

  virtual void ExecSqlDetail() {}
  virtual void LoadValuesInGrid(pl::TnClientDataSet& cursor) {}
  virtual void actAnterior(void* sender = nullptr) { GetPeriodo(); }
  virtual void actProximo(void* sender = nullptr) { GetPeriodo(); }
  virtual void actAnteriorPer(void* sender = nullptr) { MoverPeriodo(false); }
  virtual void actProximoPer(void* sender = nullptr) { MoverPeriodo(true); }
  virtual void actDetalharProfessores(void* sender = nullptr);
  bool DetalharProfessores() const { return FDetalharProfessores; }

  // --- operations of the buttons -----------------------------------------------------------
  // The first of agreement, company, contract and period (the effective
  // screen checks the period before the contract) that is 0 is refused on
  // its item.
  virtual void ValidarParametroAction();
  // Recalculates the panel's contract in the panel's period.
  virtual void actMCalcularFuncionario(void* sender = nullptr);
  // Whether all the contract's periods count for complementary advances; a
  // question only when the contract has such an event. `cancelar`: the
  // clerk gave up.
  virtual bool PerguntarComplAdto(bool& cancelar);
  // Opens the contract's variable events; after a change the draft screen
  // recalculates the contract.
  virtual void actMEventoVarFunc(void* sender = nullptr);
  // The registration's dataset handlers while it is open from actMEventoVarFunc.
  virtual void BeforePost(pl::TnClientDataSet& dataSet);
  virtual void BeforeDelete(pl::TnClientDataSet& dataSet);
  // Shows the registration's form modally; its ShowModal unless replaced.
  std::function<void(pl::TnComponent& cadastro)> MostrarCadastro;
  // Runs the filled runner; ExecutarCalculo unless replaced.
  std::function<void(TCalculoFolha&)> ExecutarRunner;
  // Times the runner's notifications were shown.
  int NotificacoesMostradas() const { return FNotificacoesMostradas; }
  // The memory-of-calculation control of the form: active, in simulation.
  void SetControleMemCalc(bool ativo, bool simulado) {
    FMemCalcAtivo = ativo;
    FMemCalcSimulado = simulado;
  }

 protected:
  // 5 for the draft, 7 for the effective calculation.
  virtual int TipoCalculo() const = 0;
  // The per-contract calculation runs at all.
  virtual bool DeveCalcular() = 0;
  // A change in the variable events opened from the screen recalculates the contract.
  virtual bool RecalculaAposEventos() const { return TipoCalculo() == 5; }
  // The period is checked before the contract.
  virtual bool PeriodoAntesDoContrato() const { return false; }
  // The "Calcular Contrato" button, when the screen has one.
  virtual pl::TnToolButton* BotaoCalculoFuncionario() { return nullptr; }
  // Working copies from the panel.
  void CopiarDoPainel();
  // The menu entry of a check screen of the agreement's work area.
  static void AcaoConferencia(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e,
                              const char* caption);
  // A wizard page's Show: an agreement above 0 from the wizard, with the
  // screen's first period of it; the agreement is then fixed (desktop).
  void ReceberDissidioDoAssistente(pl::IWizardControl* controle);
  // Salary type of the contract at the end of the company's period.
  std::string TipoSalarioDoPeriodo(int empresa, int contrato, int periodo);
  // Last touches of the per-contract runner before it runs.
  virtual void PrepararRunner(TCalculoFolha& runner) {}
  // Writes the footer controls of the list (those the screen built) to the
  // output folder as name and value; returns the file.
  std::string GravarRodape(std::span<const TnCampoRodape> campos);
  virtual const char* ClasseCatalogoPeriodo() const = 0;
  // The registered modules (class, name) freed at destruction, in order.
  virtual std::vector<std::pair<const char*, const char*>> ModulosLiberados() const {
    return {{"TnMoxDMEventoVarPaiFunc", "EventoVarFunc"}};
  }
  // Buttons of the operations of the screen kind.
  virtual void CriarBotoesOperacoes(pl::TnFrmVisual& form) {}
  void LoadValuesPeriodoCalculo(pl::TnClientDataSet& cursor);
  void LoadValuesFun(pl::TnClientDataSet& cursor);
  void MoverPeriodo(bool proximo);
  int Inteiro(std::string_view alias) const;

  int FCodigoEmpresa = 0, FCodigoPerCalculo = 0, FCodigoFuncContr = 0, FCodigoSindDissidio = 0;
  int FOldCodigoFuncContr = 0;
  pl::TDateTime FCompet = 0;
  bool FEhParaAtualizar = false;
  bool FCriarRodape = false;
  bool FPodeForcarRefresh = false;
  bool FDetalharProfessores = false;
  std::string FTipoSalario = "0";
  std::string FTipoQuebraCaixa;
  std::unique_ptr<pl::TnClientDataSet> FCurPeriodoNav, FCurFuncionario, FCurPeriodoCalculo, FCurFuncSalario;
  // The period catalogue's dataset (owned by the catalogue module).
  pl::TnClientDataSet* FcdsPeriodoCalc = nullptr;
  std::string FNomeCatalogoPeriodo;
  std::unique_ptr<pl::TnClientDataSet> FCdsEventos;
  std::string FTextoSituacao, FCorSituacao;
  std::map<std::string, std::string, std::less<>> FExibicao;
  int FLeiturasPeriodo = 0;
  int FNotificacoesMostradas = 0;
  std::function<void(pl::TnClientDataSet&)> FBeforePost, FBeforeDelete;
  bool FMemCalcAtivo = false, FMemCalcSimulado = false;
  static const pl::ParamItemDef FormRascunho[];
  static const pl::ParamItemDef FormEfetivado[];
};

// The draft calculation check (periods of type 5); also a page of the
// agreement's calculation wizard.
class TnMoxDPConferenciaCalcDissidioBase : public TnConferenciaCalcDissidio, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;

  bool PodeCriarActionCalcularFolha() const { return FPodeCriarActionCalcularFolha; }
  void SetPodeCriarActionCalcularFolha(bool v) { FPodeCriarActionCalcularFolha = v; }
  // The "Calcular Contrato" button (null when not built, or when the screen
  // gave it up afterwards).
  pl::TnToolButton* ActionCalculoFuncionario() {
    return FPodeCriarActionCalcularFolha ? GetForm().Botao("CalcFunc") : nullptr;
  }
  virtual bool VerifActCalculo(int codigoPerCalculo);
  // Starts the agreement's draft calculation for the panel's contract.
  virtual void actCalcularRascunho(void* sender = nullptr);

  void SetControl(pl::IWizardControl* controle) override { FWizardControl = controle; }
  void Show() override;
  void Hide() override {}

 protected:
  int TipoCalculo() const override { return 5; }
  const char* ClasseCatalogoPeriodo() const override { return "TnMoxDCPeriodoCalculoDissidio"; }
  void CriarBotoesOperacoes(pl::TnFrmVisual& form) override;
  bool DeveCalcular() override;
  pl::TnToolButton* BotaoCalculoFuncionario() override { return ActionCalculoFuncionario(); }
  pl::IWizardControl* WizardControl() const { return FWizardControl; }

 private:
  bool FPodeCriarActionCalcularFolha = true;
  pl::IWizardControl* FWizardControl = nullptr;
};

// The effective calculation check (periods of type 7).
class TnMoxDPConferenciaCalcEfetivadoDissidioBase : public TnConferenciaCalcDissidio {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  // Makes the agreement effective for the panel's contract.
  virtual void actCalcularDissidioEfetivacao(void* sender = nullptr);

 protected:
  int TipoCalculo() const override { return 7; }
  bool DeveCalcular() override { return FMemCalcSimulado; }
  bool PeriodoAntesDoContrato() const override { return true; }
  const char* ClasseCatalogoPeriodo() const override { return "TnMoxDCPeriodoComplDissidio"; }
  void CriarBotoesOperacoes(pl::TnFrmVisual& form) override;
  std::vector<std::pair<const char*, const char*>> ModulosLiberados() const override {
    return {{"TnMoxDMEventoFixoPaiFunc", "EventoFixoFunc"}, {"TnMoxDMEventoVarPaiFunc", "EventoVarFunc"}};
  }
};

}  // namespace staffdesk
