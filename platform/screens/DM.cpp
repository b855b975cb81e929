/*
 * Implements the base of the screens: the form's grids, buttons and labels, the message and
 * progress services, and the life cycle of a run. Construction loads the panel items and
 * configures the screen; Executar evaluates and validates them, checks the selections and may open
 * the framework's transaction. ConcluirExecucao and FecharTransacaoFramework end the run, and
 * flags make each of them act once. Destruction calls both, so a run left halfway is closed and
 * its transaction rolled back.
 */
#include "platform/screens/DM.h"

#include "platform/core/Interrupcao.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/CodigosNaoConferidos.h"
#include "platform/screens/FormResultado.h"
#include "platform/db/Conexao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Progresso.h"

namespace pl {

// --- form -------------------------------------------------------------------------

TnFrmVisual::TnFrmVisual() = default;
TnFrmVisual::~TnFrmVisual() = default;

TnGradeTela& TnFrmVisual::CriarGrade(TnClientDataSet* ds, std::string_view nome) {
  if (!ds) throw Exception("Grade sem conjunto de dados.");
  // Without a name of its own the grid takes the dataset's.
  std::string n = Trim(nome.empty() ? std::string_view(ds->Name()) : nome);
  if (n.empty()) throw Exception("Grade sem nome: dê um nome ao conjunto de dados ou à grade.");
  // Names must be unique ignoring case, since Grade finds a grid by name and GravarSaidas uses the
  // name for the output.
  if (Grade(n)) throw Exception("Grade repetida no formulário: \"" + n + "\".");
  grades_.push_back(std::make_unique<TnGradeTela>(std::move(n), ds));
  return *grades_.back();
}

// Destroys the grid, so references from CriarGrade or Grade to it become invalid; an unknown name
// changes nothing.
void TnFrmVisual::RemoverGrade(std::string_view nome) {
  std::erase_if(grades_, [&](const std::unique_ptr<TnGradeTela>& g) { return SameText(g->Nome(), nome); });
}

TnGradeTela* TnFrmVisual::Grade(std::string_view nome) {
  for (auto& g : grades_)
    if (SameText(g->Nome(), nome)) return g.get();
  return nullptr;
}

// The unnamed parameters are accepted and ignored. Repeated names are not refused, and Botao finds
// the first one.
TnToolButton& TnFrmVisual::CriarToolButton(std::string_view nome, std::string_view caption, int imageIndex,
                                           std::function<void()> onClick, std::string_view shortCut, int, int,
                                           bool, bool, bool, const void*, std::string_view) {
  auto b = std::make_unique<TnToolButton>();
  b->Nome = std::string(nome);
  b->Caption = std::string(caption);
  b->ImageIndex = imageIndex;
  b->OnClick = std::move(onClick);
  b->ShortCut = std::string(shortCut);
  botoes_.push_back(std::move(b));
  return *botoes_.back();
}

TnToolButton* TnFrmVisual::Botao(std::string_view nome) {
  for (auto& b : botoes_)
    if (SameText(b->Nome, nome)) return b.get();
  return nullptr;
}

TnLabel& TnFrmVisual::CriarLabel(std::string_view nome, std::string_view caption, std::string_view cor) {
  // Asking for an existing label returns it unchanged; the caption and colour passed are not
  // applied.
  if (TnLabel* l = Label(nome)) return *l;
  auto l = std::make_unique<TnLabel>();
  l->Nome = std::string(Trim(nome));
  l->Caption = std::string(caption);
  if (!cor.empty()) l->Cor = std::string(cor);
  labels_.push_back(std::move(l));
  return *labels_.back();
}

TnLabel* TnFrmVisual::Label(std::string_view nome) {
  for (auto& l : labels_)
    if (SameText(l->Nome, nome)) return l.get();
  return nullptr;
}

void TnFrmVisual::ClicarBotao(std::string_view nome) {
  TnToolButton* b = Botao(nome);
  if (!b) throw EItemNaoEncontrado("Botão \"" + std::string(nome) + "\" não encontrado.");
  // A button without a handler can be clicked and does nothing, unlike an unknown name, which
  // raises.
  if (b->OnClick) b->OnClick();
}

// --- TnDM ---------------------------------------------------------------------------

void TnDM::AfterConstruction() { DataModuleCreate(); }

void TnDM::BeforeDestruction() {
  DoFormDestroy();
  DataModuleDestroy();
}

void TnDM::Atualizar(std::string_view, int) { Refresh(); }

// --- TnDMPower -----------------------------------------------------------------------

TnDMPower::TnDMPower() : arvore_(std::make_unique<TnListaMensagem>()) {}

TnDMPower::~TnDMPower() = default;

void TnDMPower::ValidarDado() {
  if (TnpqDovodOroza* p = PainelParametros()) p->ValidarObrigatorios();
}

// An external tree, when set, takes the place of the screen's own one for writing and also for
// LimparMsgTreeLista.
ITreeMessager* TnDMPower::GetMsgTreeLista() { return arvoreExterna_ ? arvoreExterna_ : arvore_.get(); }

TnNoMsg TnDMPower::MsgTree(int tipo, std::string_view texto, TnNoMsg pai) {
  return GetMsgTreeLista()->MsgTree(tipo, texto, pai);
}

TnNoMsg TnDMPower::MsgTree(std::string_view texto, TnNoMsg pai) {
  return GetMsgTreeLista()->MsgTree(ntMsgSemTipo, texto, pai);
}

void TnDMPower::LimparMsgTreeLista() { GetMsgTreeLista()->Limpar(); }

void TnDMPower::Msg(int tipo, std::string_view texto) { msgs_.emplace_back(tipo, std::string(texto)); }

TnFraProgresso& TnDMPower::GetProgresso() {
  // Created on first use, so even hiding the progress creates it.
  if (!progresso_) progresso_ = CriarProgresso(this);
  return *progresso_;
}

void TnDMPower::SetProgressoVisivel(int modo) {
  TnFraProgresso& p = GetProgresso();
  if (modo <= 0)
    p.Esconder();
  else if (modo == 1)
    p.MostrarSimples();
  else
    p.MostrarMultiplo();
}

// --- TnDMDovodOroza -------------------------------------------------------------------

TnDMDovodOroza::TnDMDovodOroza() : painel_(std::make_unique<TnpqDovodOroza>()) {
  // npqDovodOroza is a plain pointer to the panel that painel_ owns.
  npqDovodOroza = painel_.get();
  // Both handlers capture this, so the panel must not raise events after the screen is gone.
  npqDovodOroza->OnParamChange = [this](TnpqDovodOroza&, TnpqParamItem& item) { npqDovodOrozaParamChange(item); };
  npqDovodOroza->OnParamExit = [this](TnpqDovodOroza&, TnpqParamItem& item) { npqDovodOrozaParamExit(item); };
}

TnDMDovodOroza::~TnDMDovodOroza() = default;

void TnDMDovodOroza::AfterConstruction() {
  // The form's items exist before DataModuleCreate, as a form resource's do.
  npqDovodOroza->Carregar(FormParams());
  TnDMPower::AfterConstruction();
  Configurar();
}

// Expressions are evaluated after each hook: DepoisConfigurar sees up-to-date items, and what it
// changes is evaluated again.
void TnDMDovodOroza::Configurar() {
  AntesConfigurar(form_);
  npqDovodOroza->AvaliarExpressoes(false);
  DepoisConfigurar(form_);
  npqDovodOroza->AvaliarExpressoes(false);
}

// Each step swallows its own exceptions so that the next still runs. The closing hook goes first,
// while the transaction is still open, and what nobody confirmed is then rolled back.
void TnDMDovodOroza::BeforeDestruction() {
  try {
    ConcluirExecucao();
  } catch (...) {
  }
  try {
    FecharTransacaoFramework(false);
  } catch (...) {
  }
  TnDMPower::BeforeDestruction();
}

void TnDMDovodOroza::Executar() {
  // Expressions come before validation, so a mandatory item filled by an expression counts as
  // filled.
  npqDovodOroza->AvaliarExpressoes(true);
  ValidarDado();
  // A typed selection that names nothing is refused before any work (an
  // empty result would read as "all" further on).
  if (!selecoesConferidas_)
    for (const std::string& aviso : ConferirSelecoes()) Msg(ntMsgAviso, aviso);
  // The early check counts for one run only; the next Executar checks again unless the host
  // repeats it.
  selecoesConferidas_ = false;
  AntesExecutareAbrirTransacao();
  // Set after the opening hook, so if that hook raises, this run does not ask for the closing one.
  depoisPendente_ = true;
  // The framework opens a transaction only for a run by the host, when the screen has not declined
  // it and none is open yet.
  if (execucaoHost_ && !FNaoCriarTrans && !transacaoAberta_) {
    if (TnDMConexao* con = nDMConexao()) {
      con->StartTransaction(1, true, false);
      // Set before the interruption test, so a stop raised there still finds the transaction
      // marked open and it gets rolled back.
      transacaoAberta_ = true;
      // A stop asked for before the run's transaction opened (while the
      // screen checked its items) stops it before its work: one asked for
      // after it refuses the commit.
      VerificarInterrupcao();
    }
  }
}

std::vector<std::string> TnDMDovodOroza::ConferirSelecoes() const {
  return ConferirSelecoesDaTela(*npqDovodOroza, ClassName(),
                                [this](const TnpqParamItem& item) { return ConferirSelecaoDoItem(item); });
}

std::string TnDMDovodOroza::EmpresasDaExecucao() {
  return npqDovodOroza ? EmpresasDaTela(*npqDovodOroza) : std::string();
}

// Lets the selections be checked ahead of Executar, which then skips its own check and does not
// repeat the warnings.
void TnDMDovodOroza::ConferirSelecoesAntesDeExecutar() {
  for (const std::string& aviso : ConferirSelecoes()) Msg(ntMsgAviso, aviso);
  selecoesConferidas_ = true;
}

void TnDMDovodOroza::FecharTransacaoFramework(bool confirmar) {
  if (!transacaoAberta_) return;
  // Cleared before the commit or rollback, so a second call, such as the one in BeforeDestruction,
  // does nothing.
  transacaoAberta_ = false;
  TnDMConexao* con = nDMConexao();
  if (!con) return;
  if (confirmar)
    con->Commit(1);
  else
    con->RollBack(1);
}

void TnDMDovodOroza::ConcluirExecucao() {
  if (!depoisPendente_) return;
  // Cleared before the hook, so the hook is not run again if it raises.
  depoisPendente_ = false;
  DepoisExecutareFecharTransacao();
}

std::string TnDMDovodOroza::Param(std::string_view alias) const {
  // The cast selects the const overload of Param.
  const TnpqParamItem& item = static_cast<const TnpqDovodOroza&>(*npqDovodOroza).Param(alias);
  return item.GetAsString();
}

// Writes the main dataset, then those of the grids and the panel, then the result form's files,
// and returns what was written in that order.
std::vector<std::string> TnDMDovodOroza::GravarSaidas() {
  std::vector<std::string> arquivos;
  std::vector<const TnClientDataSet*> feitos;
  auto gravar = [&](const TnClientDataSet* ds, const std::string& nome) {
    if (!ds) return;
    // Datasets are compared by address: one reached both as main dataset and through a grid is
    // written once, under the name that came first.
    for (const TnClientDataSet* f : feitos)
      if (f == ds) return;
    feitos.push_back(ds);
    arquivos.push_back(GravarDataSet(*ds, nome));
  };
  if (nDatasource && TemGrade())
    gravar(nDatasource, ClassName());
  for (const auto& g : form_.Grades()) gravar(g->DataSet(), ClassName() + "_" + g->Nome());
  for (const auto& [nome, ds] : npqDovodOroza->DataSets()) gravar(ds, ClassName() + "_" + nome);
  if (std::unique_ptr<TnFormResultado> f = AbrirFormResultado(*this))
    for (std::string& a : f->GravarSaidas()) arquivos.push_back(std::move(a));
  return arquivos;
}

std::unique_ptr<TnFormResultado> AbrirFormResultado(TnDMDovodOroza& tela) {
  const std::string classe = tela.GetFormClass();
  // No result form is an ordinary outcome: an empty or unregistered class, or one of another type,
  // gives null.
  if (classe.empty() || !ClasseRegistrada(classe)) return nullptr;
  std::unique_ptr<TPersistentObj> obj = CriarObjeto(classe);
  auto* f = dynamic_cast<TnFormResultado*>(obj.get());
  if (!f) return nullptr;
  // Ownership passes from the base pointer to the typed one. Had the cast failed, obj would still
  // own the object and free it.
  obj.release();
  std::unique_ptr<TnFormResultado> r(f);
  // r already owns the form here, so an exception while opening frees it.
  r->Abrir(tela);
  return r;
}

void TnDMDovodOroza::ExecutarRelatorio(std::string_view nome,
                                       const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) {
  // The report receives each panel item as alias and text, copied at the time of the call.
  std::vector<std::pair<std::string, std::string>> params;
  npqDovodOroza->ForEach([&](TnpqParamItem& item) { params.emplace_back(item.Alias, item.GetAsString()); });
  // A stop asked for meanwhile waits for the report's last file.
  const TEtapaAteOFim etapa("a gravação dos arquivos do relatório");
  ReportSink().Relatorio(nome, params, dataSets);
}

}  // namespace pl
