#pragma once
// Data modules and parameter screens without a window.
//
// A screen derives from TnDMDovodOroza (or one of its variants), declares its
// items in a static form table and its menu entry in GerarPrincAction, and
// registers itself:
//
//   class TnMoxDPExemplo : public pl::TnDMDovodOroza {
//    public:
//     static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
//       pl::TnAction& a = pl::NovaAction(c, l, e);
//       a.Category = "08 Utilitários\\100 Correção";
//       a.SetCaption("Exemplo");
//       a.MenuIndex = 10;
//     }
//     static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
//     std::span<const pl::ParamItemDef> FormParams() const override;
//     void Executar() override {
//       TnDMDovodOroza::Executar();   // expressions, required items, ValidarDado...
//       ... the work, reading Param("pAlias") ...
//     }
//    private:
//     static const pl::ParamItemDef Form[];
//   };
//   const pl::ParamItemDef TnMoxDPExemplo::Form[] = {{.Alias = "pCompet", ...}, ...};
//   std::span<const pl::ParamItemDef> TnMoxDPExemplo::FormParams() const { return Form; }
//   PL_REGISTER_CLASS(TnMoxDPExemplo);
//
// GerarPrincAction and PegarVerificaSelecao are static members the registrar
// finds by name; a class without GerarPrincAction has no menu entry (so a
// base class must never declare one).
//
// Life of a screen: created by name (CriarDM) -> DataModuleCreate ->
// AntesConfigurar -> panel built from the form table -> DepoisConfigurar ->
// expressions evaluated. Then values are set (each change re-evaluates the
// expressions) and Executar runs. Its inherited step evaluates the
// expressions, refuses empty required items, runs ValidarDado, refuses a
// typed selection of companies or a processing group that names nothing
// registered (ConferirSelecoesCadastradas), runs
// AntesExecutareAbrirTransacao and, only when the host runs the screen and
// FNaoCriarTrans is off, opens transaction 1, which the host commits after
// the run (or rolls back on an exception) before DepoisExecutareFecharTransacao.
// A screen driven from code opens no transaction: its caller owns it.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/MessageTree.h"

namespace pl {

class TnClientDataSet;
class TnFraProgresso;
class TnGradeTela;

// A toolbar button of a screen's form.
struct TnToolButton {
  std::string Nome;
  std::string Caption;
  int ImageIndex = -1;
  std::string ShortCut;  // "Ctrl+L"
  std::function<void()> OnClick;
  bool Visible = true;
  bool Enabled = true;
  std::string Hint;
  std::string Estilo;  // the web client's style ("btn-grid-green"); "" its own
};

// The form of a screen: no window, only what screens put on it.
// A text of the form outside the panel (a warning, a situation), in its colour.
struct TnLabel {
  std::string Nome;
  std::string Caption;
  std::string Cor = "clWindowText";  // "clRed", "clBlue"...
};

class TnFrmVisual {
 public:
  TnFrmVisual();
  ~TnFrmVisual();
  TnFrmVisual(const TnFrmVisual&) = delete;
  TnFrmVisual& operator=(const TnFrmVisual&) = delete;

  std::string Caption;
  // Adds a toolbar button and returns it (the further arguments of the
  // desktop form are accepted and ignored).
  TnToolButton& CriarToolButton(std::string_view nome, std::string_view caption, int imageIndex = -1,
                                std::function<void()> onClick = {}, std::string_view shortCut = {}, int = 0,
                                int = -1, bool = false, bool = true, bool = true, const void* = nullptr,
                                std::string_view = {});
  TnToolButton* Botao(std::string_view nome);
  // Runs a button's handler; raises EItemNaoEncontrado.
  void ClicarBotao(std::string_view nome);
  const std::vector<std::unique_ptr<TnToolButton>>& Botoes() const { return botoes_; }
  void EsconderActions() {}

  // A grid of the form over a dataset (see Grade.h), named by the dataset's
  // name unless `nome` is given; a repeated name raises.
  TnGradeTela& CriarGrade(TnClientDataSet* ds, std::string_view nome = {});
  TnGradeTela* Grade(std::string_view nome);
  // Takes a grid off the form (a screen that rebuilds its grids each run).
  void RemoverGrade(std::string_view nome);
  const std::vector<std::unique_ptr<TnGradeTela>>& Grades() const { return grades_; }

  // A label of the form; a repeated name gives the existing one.
  TnLabel& CriarLabel(std::string_view nome, std::string_view caption = {}, std::string_view cor = {});
  TnLabel* Label(std::string_view nome);
  const std::vector<std::unique_ptr<TnLabel>>& Labels() const { return labels_; }

 private:
  std::vector<std::unique_ptr<TnLabel>> labels_;
  std::vector<std::unique_ptr<TnToolButton>> botoes_;
  std::vector<std::unique_ptr<TnGradeTela>> grades_;
};
using TnFrm = TnFrmVisual;

// Data module: created by name, DataModuleCreate after construction,
// DataModuleDestroy before destruction.
class TnDM : public TnComponent {
 public:
  bool FVisualDinamico = false;

  virtual void DataModuleCreate() {}
  virtual void DataModuleDestroy() {}
  virtual void Refresh() {}
  virtual void DoFormDestroy() {}

  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Atualizar(std::string_view contexto, int empresa) override;
};

class TnpqDovodOroza;

// Data module with run switches, messages and progress.
class TnDMPower : public TnDM {
 public:
  TnDMPower();
  ~TnDMPower() override;

  // True: the framework opens no transaction around the run; the screen
  // runs its own.
  bool FNaoCriarTrans = false;
  bool FNaoExecutarAutomatico = false;
  bool FNaoGravarIniParams = false;
  void SetNaoCriarTrans(bool v) { FNaoCriarTrans = v; }
  void SetControlarProcessos(bool v) { controlarProcessos_ = v; }
  bool GetControlarProcessos() const { return controlarProcessos_; }
  void VerificarSequenciaProcessos() {}

  // The framework's checks of the items: empty required items are refused.
  // Overrides call it first, then raise EnParam or an exception to refuse.
  virtual void ValidarDado();

  // --- messages -----------------------------------------------------------------
  // A line of the notice tree under `pai` (0: the top); returns its node.
  TnNoMsg MsgTree(int tipo, std::string_view texto, TnNoMsg pai = 0);
  // A line without kind.
  TnNoMsg MsgTree(std::string_view texto, TnNoMsg pai = 0);
  // The tree the screen writes into: its own, or a caller's (SetMsgTreeLista).
  ITreeMessager* GetMsgTreeLista();
  // Writes into another screen's tree (nullptr: its own again).
  void SetMsgTreeLista(ITreeMessager* arvore) { arvoreExterna_ = arvore; }
  TnListaMensagem& MsgTreeProprio() { return *arvore_; }
  void LimparMsgTreeLista();
  void SetMsgTreeExibir(bool v) { msgTreeExibir_ = v; }
  bool GetMsgTreeExibir() const { return msgTreeExibir_; }
  // Marks a line of the tree the screen writes into.
  void SetarIconErro(TnNoMsg no) { GetMsgTreeLista()->SetarIconErro(no); }
  void SetarIconAviso(TnNoMsg no) { GetMsgTreeLista()->SetarIconAviso(no); }

  // The plain message list shown at the end when MsgExibir is on.
  void Msg(int tipo, std::string_view texto);
  void SetMsgExibir(bool v) { msgExibir_ = v; }
  bool GetMsgExibir() const { return msgExibir_; }
  const std::vector<std::pair<int, std::string>>& MsgLista() const { return msgs_; }
  void LimparMsgLista() { msgs_.clear(); }

  // --- progress -----------------------------------------------------------------
  TnFraProgresso& GetProgresso();
  // 0 hidden, 1 one bar, 2 two bars.
  void SetProgressoVisivel(int modo);

 protected:
  // The screen's parameter panel, when it has one.
  virtual TnpqDovodOroza* PainelParametros() { return nullptr; }

 private:
  std::unique_ptr<TnListaMensagem> arvore_;
  ITreeMessager* arvoreExterna_ = nullptr;
  bool msgTreeExibir_ = false;
  bool msgExibir_ = false;
  bool controlarProcessos_ = true;
  std::vector<std::pair<int, std::string>> msgs_;
  std::unique_ptr<TnFraProgresso> progresso_;
};

// The parameter screen.
class TnDMDovodOroza : public TnDMPower {
 public:
  TnDMDovodOroza();
  ~TnDMDovodOroza() override;

  // The panel (built right after DataModuleCreate) and its main dataset.
  TnpqDovodOroza* npqDovodOroza = nullptr;
  TnClientDataSet* nDatasource = nullptr;

  // The screen's items; none by default.
  virtual std::span<const ParamItemDef> FormParams() const { return {}; }

  // --- hooks (overrides call the inherited one first) ---------------------------
  virtual void AntesConfigurar(TnFrmVisual& form) {}
  virtual void DepoisConfigurar(TnFrmVisual& form) {}
  virtual void npqDovodOrozaParamChange(TnpqParamItem& item) {}
  virtual void npqDovodOrozaParamExit(TnpqParamItem& item) {}
  // The typed selections of companies and the processing group read
  // against their tables (the panel's
  // ConferirSelecoesCadastradas), skipping the items ConferirSelecaoDoItem
  // leaves out; the warnings come back. Executar runs it after ValidarDado.
  std::vector<std::string> ConferirSelecoes() const;
  // The host's run: the selections checked (and their warnings posted)
  // before Executar, whatever a screen's own Executar calls; the inherited
  // step then leaves them.
  void ConferirSelecoesAntesDeExecutar();
  // False for an item that filters rows of the screen's own table, where
  // codes registered nowhere stand (company 0 of refused imports).
  virtual bool ConferirSelecaoDoItem(const TnpqParamItem&) const { return true; }
  // The companies the run works on, as a selection text (EmpresasDaTela,
  // CodigosNaoConferidos.h): what the run is named by.
  virtual std::string EmpresasDaExecucao();
  // The inherited step of a run (see the top of this file).
  virtual void Executar();
  virtual void ExecutarExterno() { Executar(); }
  // After Executar: the run's work was only recorded by stand-ins of
  // outside classes (Substitutos.h), nothing of it done; such a run ends as
  // a step not available.
  virtual bool SoRegistradaPorSubstitutos() const { return false; }
  virtual void AntesExecutareAbrirTransacao() {}
  virtual void DepoisExecutareFecharTransacao() {}
  // Class name of the result form ("" when none).
  virtual std::string GetFormClass() const { return {}; }
  virtual std::vector<std::string> PegarRelatorios() const { return {}; }
  virtual bool PegarEhShowModal() const { return false; }
  virtual bool PegarOcultarParametros() const { return false; }
  virtual void LimparParamsINI() {}
  // Writes what the run leaves besides the notice tree (datasets of result
  // forms) into the output folder; returns the files written.
  virtual std::vector<std::string> GravarSaidas();

  // --- items ------------------------------------------------------------------------
  // The item's value as text; "" when empty.
  std::string Param(std::string_view alias) const;
  TnpqParamItem& Item(std::string_view alias) { return npqDovodOroza->Param(alias); }
  TnFraControle& EdFindFieldControl(std::string_view alias) { return npqDovodOroza->EdFindFieldControl(alias); }
  void EdEnabledField(std::string_view alias, bool on) { npqDovodOroza->EdEnabledField(alias, on); }
  bool EdEnabledField(std::string_view alias) const { return npqDovodOroza->EdEnabledField(alias); }
  void EdVisibleField(std::string_view alias, bool on) { npqDovodOroza->EdVisibleField(alias, on); }
  void EdRequiredField(std::string_view alias, bool on) { npqDovodOroza->EdRequiredField(alias, on); }
  void SetControlValues(std::string_view alias, std::string_view texto) {
    npqDovodOroza->SetControlValues(alias, texto);
  }
  std::string GetControlValues(std::string_view alias) const { return npqDovodOroza->GetControlValues(alias); }
  TnpqParamItem& AddParam(const ParamItemDef& def) { return npqDovodOroza->AddParam(def); }
  void ForEach(const std::function<void(TnpqParamItem&)>& fn) { npqDovodOroza->ForEach(fn); }
  void AssignParamsValues(const std::vector<std::string>& v) { npqDovodOroza->AssignParamsValues(v); }

  // --- form ---------------------------------------------------------------------------
  TnFrmVisual& GetForm() { return form_; }
  // The form is built with the screen; nothing more to do.
  void CriarForm() {}
  void ConfigurarAlturaScroll(TnFrmVisual&) {}
  void DesabilitarActionExecutar() { actionExecutarHabilitada_ = false; }
  bool ActionExecutarHabilitada() const { return actionExecutarHabilitada_; }

  // --- reports -------------------------------------------------------------------------
  // Hands the report's datasets and the panel's values to the report sink.
  void ExecutarRelatorio(std::string_view nome,
                         const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets);

  // --- run state (the host's side) ----------------------------------------------------
  // The host runs the screen: the inherited Executar opens the framework
  // transaction unless FNaoCriarTrans.
  void SetExecucaoHost(bool v) { execucaoHost_ = v; }
  bool GetExecucaoHost() const { return execucaoHost_; }
  bool TransacaoFrameworkAberta() const { return transacaoAberta_; }
  // Ends the framework transaction: commit or roll back. Nothing when none is open.
  void FecharTransacaoFramework(bool confirmar);
  // DepoisExecutareFecharTransacao is owed (AntesExecutareAbrirTransacao ran).
  bool DepoisPendente() const { return depoisPendente_; }
  // Runs DepoisExecutareFecharTransacao when owed.
  void ConcluirExecucao();

  void AfterConstruction() override;
  void BeforeDestruction() override;

 protected:
  TnpqDovodOroza* PainelParametros() override { return npqDovodOroza; }
  // AntesConfigurar, the panel's first evaluation, DepoisConfigurar and the
  // expressions again; variants add their own steps.
  virtual void Configurar();
  // The screen shows its main dataset in a grid (written out after a run).
  virtual bool TemGrade() const { return !GetFormClass().empty(); }

 private:
  std::unique_ptr<TnpqDovodOroza> painel_;
  TnFrmVisual form_;
  bool execucaoHost_ = false;
  bool transacaoAberta_ = false;
  bool depoisPendente_ = false;
  bool selecoesConferidas_ = false;
  bool actionExecutarHabilitada_ = true;
};

}  // namespace pl
