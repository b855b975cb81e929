/*
 * Runs small screen classes through ExecutarTela, or creates them directly with CriarDMTipo, and
 * checks the result code, refused item, messages and message tree that come back. The screens
 * leave their trace in two function-held statics, Passos and Gravacoes, which outlive a test, so a
 * test that reads one resets it first. External variables and the default dialog answer are also
 * shared state, put back at the end of the tests that change them. Screens, wizard pages and menu
 * entries are reached by class name as text, so renaming a class means changing those strings too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/DesktopServices.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Substitutos.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/WebHost.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace {

// Built on first use and returned by reference, so hooks append to the same list the tests clear
// and compare.
std::vector<std::string>& Passos() {
  static std::vector<std::string> v;
  return v;
}

// Records every hook; refuses on request at each stage.
class TnTstDPOrdem : public TnDMDovodOroza {
 public:
  static void GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "99 Testes";
    a.SetCaption("Ordem");
  }
  std::span<const ParamItemDef> FormParams() const override;
  void DataModuleCreate() override { Passos().push_back("DataModuleCreate"); }
  void AntesConfigurar(TnFrmVisual& f) override {
    TnDMDovodOroza::AntesConfigurar(f);
    // The count goes into the step, so the expected "AntesConfigurar:2" also proves that both
    // entries of Form exist as items by the time this hook runs.
    Passos().push_back("AntesConfigurar:" + std::to_string(npqDovodOroza->GetCount()));
  }
  void DepoisConfigurar(TnFrmVisual& f) override {
    TnDMDovodOroza::DepoisConfigurar(f);
    Passos().push_back("DepoisConfigurar");
  }
  // The step is recorded before the refusal is thrown. The exception carries the item pN, which is
  // how the run's result comes to name that alias though pFalha caused it.
  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    Passos().push_back("ValidarDado");
    if (Param("pFalha") == "validar") throw EnParam(npqDovodOroza->Param("pN"), "N recusado");
  }
  void AntesExecutareAbrirTransacao() override { Passos().push_back("Antes"); }
  // Records its step before failing, so the "abortar" and "erro" runs count as having worked while
  // a refused run does not. The "feito" message is reached only when neither failure was asked
  // for.
  void Executar() override {
    TnDMDovodOroza::Executar();
    Passos().push_back("Executar:" + Param("pN"));
    if (Param("pFalha") == "abortar") Abort();
    if (Param("pFalha") == "erro") throw Exception("erro no processamento");
    MsgTree(ntMsgConfirmacao, "feito");
  }
  void DepoisExecutareFecharTransacao() override { Passos().push_back("Depois"); }
  void DataModuleDestroy() override { Passos().push_back("DataModuleDestroy"); }

 private:
  static const ParamItemDef Form[];
};
// pN is required and numeric: a run without it, or with "um", is refused before Executar. pFalha
// picks the stage that fails ("validar", "abortar" or "erro"); with another value, or none, the
// run goes through.
const ParamItemDef TnTstDPOrdem::Form[] = {
    {.Alias = "pN", .Caption = "N", .Dicionario = "DICINTEIRO3", .Requerid = true},
    {.Alias = "pFalha", .Caption = "Falha"},
};
// Has to stand after the array: inside the class Form has no known size, and a span cannot be made
// from it until the definition above gives one.
std::span<const ParamItemDef> TnTstDPOrdem::FormParams() const { return Form; }
PL_REGISTER_CLASS(TnTstDPOrdem);

class TnTstDPSelecao : public TnDMDovodOroza {
 public:
  // Names, parted by semicolons, what must be selected before the screen may run. Each is looked
  // for in the external variable of the same name with a "g" in front, as gCodigoEmpresa; while
  // they are missing the run ends in csSelecao and Executar is not reached.
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa;CodigoPerCalculo"; }
  void Executar() override {
    TnDMDovodOroza::Executar();
    Passos().push_back("Selecao:" + PegarValorExternalVar("gCodigoEmpresa"));
  }
};
PL_REGISTER_CLASS(TnTstDPSelecao);

// Derives from TnDM and not from TnDMDovodOroza. Its name is registered, so it gives csFalha where
// an unknown name gives csParametro.
class TnTstDMSemTela : public TnDM {};
PL_REGISTER_CLASS(TnTstDMSemTela);

}  // namespace

TEST(Tela, HostRunFollowsTheFrameworkOrder) {
  Passos().clear();
  // The action's name, "act" before the class name, finds the screen as well, and "pn" finds pN
  // whatever the case.
  TnResultadoExecucao r = ExecutarTela({"actTnTstDPOrdem", {{"pn", "3"}}});
  EXPECT_EQ(r.Codigo, csConcluido) << r.Mensagem;
  EXPECT_EQ(r.Classe, "TnTstDPOrdem");
  EXPECT_EQ(Passos(), (std::vector<std::string>{"DataModuleCreate", "AntesConfigurar:2", "DepoisConfigurar",
                                                 "ValidarDado", "Antes", "Executar:3", "Depois",
                                                 "DataModuleDestroy"}));
  ASSERT_EQ(r.Arvore.Quantidade(), 1u);
  EXPECT_EQ(r.Arvore.No(1)->Texto, "feito");
  // The host frees the screen it created; an instance left over would show here.
  EXPECT_EQ(QuantidadeInstancias("TnTstDPOrdem"), 0);
}

TEST(Tela, CodeDrivenScreenRunsWithoutHostAndOwesItsClosingHookUntilFreed) {
  Passos().clear();
  auto* tela = CriarDMTipo<TnDMDovodOroza>("TnTstDPOrdem", nullptr, "Chamador");
  ASSERT_EQ(CriarDM("tntstdpordem", nullptr, "chamador"), tela);  // the owner name reuses it
  tela->npqDovodOroza->Param("pN").SetAsInteger(8);
  // Called straight on the object, so no host opens the transaction or runs the closing hook. That
  // hook stays owed until DestruirDM, which runs it before DataModuleDestroy: hence the last two
  // steps checked below.
  tela->Executar();
  EXPECT_FALSE(tela->GetExecucaoHost());
  EXPECT_FALSE(tela->TransacaoFrameworkAberta());
  EXPECT_TRUE(tela->DepoisPendente());
  EXPECT_TRUE(DestruirDM("TnTstDPOrdem", "Chamador"));
  EXPECT_EQ(Passos().back(), "DataModuleDestroy");
  EXPECT_EQ(Passos()[Passos().size() - 2], "Depois");
}

TEST(Tela, OutcomesGiveTheHostsExitCodesAndRefusalsDoNoWork) {
  // A company or period left by another test would let the TnTstDPSelecao case run instead of
  // ending in csSelecao.
  LimparExternalVars();
  struct Caso {
    const char* tela;
    std::vector<std::pair<std::string, std::string>> valores;
    int codigo;
    const char* alias;
    bool trabalhou;
  } casos[] = {
      {"TnTstDPOrdem", {{"pN", "1"}}, csConcluido, "", true},
      {"TnNaoExiste", {}, csParametro, "", false},  // a screen no plug-in offers: a usage fault
      {"TnTstDMSemTela", {}, csFalha, "", false},
      {"TnTstDPOrdem", {{"pN", "1"}, {"pOutro", "1"}}, csParametro, "pOutro", false},
      {"TnTstDPOrdem", {{"pN", "um"}}, csParametro, "pN", false},
      {"TnTstDPOrdem", {}, csParametro, "pN", false},  // required
      {"TnTstDPOrdem", {{"pN", "1"}, {"pFalha", "validar"}}, csParametro, "pN", false},
      {"TnTstDPOrdem", {{"pN", "1"}, {"pFalha", "abortar"}}, csAbortado, "", true},
      {"TnTstDPOrdem", {{"pN", "1"}, {"pFalha", "erro"}}, csFalha, "", true},
      {"TnTstDPSelecao", {}, csSelecao, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tela) + " " + std::to_string(c.codigo));
    Passos().clear();
    TnResultadoExecucao r = ExecutarTela({c.tela, c.valores});
    EXPECT_EQ(r.Codigo, c.codigo) << r.Mensagem;
    EXPECT_EQ(r.Alias, c.alias);
    // Only a completed run may come back without a message; a refusal or failure has to say why.
    EXPECT_FALSE(r.Mensagem.empty() && c.codigo != csConcluido);
    bool trabalhou = false;
    // Matches by prefix because the work steps carry a value, as "Executar:1". Hooks such as
    // "ValidarDado" do not count as work.
    for (const std::string& p : Passos()) trabalhou = trabalhou || StartsText("Executar", p) || StartsText("Selecao", p);
    EXPECT_EQ(trabalhou, c.trabalhou);
  }
  TnResultadoExecucao r = ExecutarTela({"TnTstDPSelecao", {}});
  EXPECT_EQ(r.SelecaoFaltante, (std::vector<std::string>{"CodigoEmpresa", "CodigoPerCalculo"}));
  SetarValorExternalVar("gCodigoEmpresa", "12");
  SetarValorExternalVar("gCodigoPerCalculo", "3");
  Passos().clear();
  EXPECT_EQ(ExecutarTela({"TnTstDPSelecao", {}}).Codigo, csConcluido);
  EXPECT_EQ(Passos(), std::vector<std::string>{"Selecao:12"});
  LimparExternalVars();
}

// --- pages with pending changes ------------------------------------------------------------

namespace {

int& Gravacoes() {
  static int n = 0;
  return n;
}

// Ends its Executar with a change still pending, so closing the screen raises the question whether
// to save.
class TnTstDPAbas : public TnDMDovodOrozaTab {
 public:
  void DepoisConfigurar(TnFrmVisual& f) override {
    TnDMDovodOrozaTab::DepoisConfigurar(f);
    CriarTab("Dados");
    SetActionGravar(true);
  }
  void Executar() override {
    TnDMDovodOrozaTab::Executar();
    SetTemAlteracao(true);
  }
  // Counts after the inherited save, so a save that throws is not counted.
  void actGravarExecute(void* s) override {
    TnDMDovodOrozaTab::actGravarExecute(s);
    ++Gravacoes();
  }
};
PL_REGISTER_CLASS(TnTstDPAbas);

}  // namespace

TEST(Tela, PendingChangesOfAPageScreenAreSavedOnlyWhenTheAnswerIsYes) {
  auto& respostas = TnRespostasDialogo::Instancia();
  struct Caso {
    TnRespostaPadrao padrao;
    int gravacoes;
    int codigo;
  } casos[] = {{TnRespostaPadrao::Sim, 1, csConcluido},
               {TnRespostaPadrao::Nao, 0, csConcluido},
               {TnRespostaPadrao::Nenhuma, 0, csFalha}};  // an unanswered question fails the run
  for (const Caso& c : casos) {
    respostas.Limpar();
    respostas.SetPadrao(c.padrao);
    Gravacoes() = 0;
    TnResultadoExecucao r = ExecutarTela({"TnTstDPAbas", {}});
    EXPECT_EQ(r.Codigo, c.codigo) << r.Mensagem;
    EXPECT_EQ(Gravacoes(), c.gravacoes);
  }
  respostas.Limpar();
  // Leaves no default answer behind: a later test that meets an unexpected question fails instead
  // of having it answered.
  respostas.SetPadrao(TnRespostaPadrao::Nenhuma);
}

// --- wizard ---------------------------------------------------------------------------------

namespace {

class TnTstDPPagina1 : public TnDMDovodOroza, public IWizardItem {
 public:
  std::span<const ParamItemDef> FormParams() const override;
  // The control may be null, and then nothing is registered. Otherwise the page hands over the
  // step to run when the wizard moves on from it.
  void SetControl(IWizardControl* c) override {
    controle_ = c;
    if (c) c->RegistrarProximoItem(this, [] { Passos().push_back("Proximo1"); });
  }
  void Show() override { Passos().push_back("Show1"); }
  void Hide() override { Passos().push_back("Hide1"); }
  void Executar() override {
    TnDMDovodOroza::Executar();
    // The value page 2 needs: company 4 gives 40, carried over because both pages name the item
    // pTotal.
    npqDovodOroza->Param("pTotal").SetAsInteger(npqDovodOroza->Param("pEmpresa").GetAsInteger() * 10);
    MsgTree(ntMsgInformacao, "página 1 da empresa " + Param("pEmpresa"));
  }

 private:
  static const ParamItemDef Form[];
  IWizardControl* controle_ = nullptr;
};
const ParamItemDef TnTstDPPagina1::Form[] = {
    {.Alias = "pEmpresa", .Dicionario = "DICINTEIRO6", .Requerid = true},
    {.Alias = "pTotal", .Dicionario = "DICINTEIRO6"},
};
std::span<const ParamItemDef> TnTstDPPagina1::FormParams() const { return Form; }
PL_REGISTER_CLASS(TnTstDPPagina1);

class TnTstDPPagina2 : public TnDMDovodOroza {
 public:
  std::span<const ParamItemDef> FormParams() const override;
  void Executar() override {
    TnDMDovodOroza::Executar();
    MsgTree(ntMsgConfirmacao, "página 2 recebeu " + Param("pTotal"));
  }

 private:
  static const ParamItemDef Form[];
};
// Required here, though optional on page 1, which computes it: if the wizard did not carry the
// value over, this page would be refused.
const ParamItemDef TnTstDPPagina2::Form[] = {{.Alias = "pTotal", .Dicionario = "DICINTEIRO6", .Requerid = true}};
std::span<const ParamItemDef> TnTstDPPagina2::FormParams() const { return Form; }
PL_REGISTER_CLASS(TnTstDPPagina2);

class TnTstDPAssistente : public TnDMDovodOrozaWizard {
 public:
  std::span<const ParamItemDef> FormParams() const override;
  // The order of these calls is the order the pages run in. Page 2 depends on page 1's total, so
  // they cannot be swapped.
  void CriarListaDM() override {
    AddDP("TnTstDPPagina1");
    AddDP("TnTstDPPagina2");
  }

 private:
  static const ParamItemDef Form[];
};
// The typed company enters here and reaches page 1 through the item of the same alias.
const ParamItemDef TnTstDPAssistente::Form[] = {{.Alias = "pEmpresa", .Dicionario = "DICINTEIRO6", .Requerid = true}};
std::span<const ParamItemDef> TnTstDPAssistente::FormParams() const { return Form; }
PL_REGISTER_CLASS(TnTstDPAssistente);

}  // namespace

TEST(Tela, WizardRunsItsPagesInOrderSharingValuesAndTree) {
  Passos().clear();
  TnResultadoExecucao r = ExecutarTela({"TnTstDPAssistente", {{"pEmpresa", "4"}}});
  ASSERT_EQ(r.Codigo, csConcluido) << r.Mensagem;
  // The page's step to the next page runs when the page is left, before Hide.
  EXPECT_EQ(Passos(), (std::vector<std::string>{"Show1", "Proximo1", "Hide1"}));
  // Both pages write into the wizard's single tree, numbered from 1 in running order.
  ASSERT_EQ(r.Arvore.Quantidade(), 2u);
  EXPECT_EQ(r.Arvore.No(1)->Texto, "página 1 da empresa 4");
  EXPECT_EQ(r.Arvore.No(2)->Texto, "página 2 recebeu 40");
  EXPECT_EQ(QuantidadeInstancias("TnTstDPPagina1"), 0);
  EXPECT_EQ(QuantidadeInstancias("TnTstDPPagina2"), 0);
}

// --- work area ------------------------------------------------------------------------------

namespace {

class TnTstDPAreaTrabalho : public TnDMDovodOrozaAreaTrabalho {
 public:
  // Builds three levels: a group without a class, an entry under it and a subentry under that. The
  // last two carry the class name to open.
  void CriarMenu(TnMenu& menu) override {
    TnDMDovodOrozaAreaTrabalho::CriarMenu(menu);
    TnMenu::Item& g = menu.Add("Cálculo");
    TnMenu::Item& i = menu.AddItem(g, "Ordem", "TnTstDPOrdem");
    menu.AddSubitem(i, "Seleção", "TnTstDPSelecao");
  }
};
PL_REGISTER_CLASS(TnTstDPAreaTrabalho);

}  // namespace

TEST(Tela, WorkAreaListsItsMenuAndOpensEntriesByClassName) {
  TnResultadoExecucao r = ExecutarTela({"TnTstDPAreaTrabalho", {}});
  ASSERT_EQ(r.Codigo, csConcluido) << r.Mensagem;
  EXPECT_EQ(r.Arvore.ParaTexto(),
            "[Informação] Cálculo\n  Ordem (TnTstDPOrdem)\n    Seleção (TnTstDPSelecao)\n");

  auto* area = CriarDMTipo<TnDMDovodOrozaAreaTrabalho>("TnTstDPAreaTrabalho");
  Passos().clear();
  // Finds the entry captioned "Ordem" whatever the case. The opened screen is freed below by the
  // test, separately from the work area.
  TnComponent* aberta = area->AbrirItem("ordem");
  EXPECT_EQ(aberta->ClassName(), "TnTstDPOrdem");
  EXPECT_THROW(area->AbrirItem("Cálculo"), EItemNaoEncontrado);  // a group opens nothing
  DestruirDMDefinitivo(aberta);
  TnComponent* c = area;
  DestruirDMDefinitivo(c);
}

// --- stand-ins ------------------------------------------------------------------------------

PL_REGISTER_STANDIN(TnCtbDPExternoDeTeste);
PL_REGISTER_STANDIN(TnTstDPOrdem);  // a real class of that name wins

TEST(Tela, OutsideClassesAreRecordedIntoTheCallersTree) {
  TnListaMensagem arvore;
  auto* ext = CriarDMTipo<TnDMDovodOroza>("tnctbdpexternodeteste");
  ext->SetMsgTreeLista(&arvore);
  ext->npqDovodOroza->Param("pCodigoEmpresa").SetAsInteger(3);
  ext->npqDovodOroza->Param("pCompet").SetAsString("01/2024");
  ext->Executar();
  TnComponent* c = ext;
  DestruirDMDefinitivo(c);
  EXPECT_EQ(arvore.ParaTexto(),
            "[Aviso] Recurso externo TnCtbDPExternoDeTeste não disponível nesta plataforma; a chamada foi "
            "registrada sem execução\n  [Informação] pCodigoEmpresa = 3\n  [Informação] pCompet = 01/2024\n");

  auto* real = CriarDMNovo("TnTstDPOrdem");
  EXPECT_EQ(real->ClassName(), "TnTstDPOrdem");
  DestruirDMDefinitivo(real);
}

TEST(Tela, DesktopFeaturesRaiseTheUnavailableResourceError) {
  std::vector<std::function<void()>> usos = {
      [] { WebHostAtual().AbrirBowser("https://exemplo", false); },
      [] { WebHostAtual().Clicar(TnBuscaElemento::Id, "ok"); },
      [] { WebHostAtual().Exibir(); },
      [] { DesktopServicesAtual().CarregarCertificadoPeloSerial("123"); },
      [] { DesktopServicesAtual().PreencherPIN(1, "0000"); },
      [] { DesktopServicesAtual().AbrirArquivo("/tmp/guia.pdf"); },
  };
  for (auto& uso : usos) {
    try {
      uso();
      // Reached only if the call returned without throwing. An exception of another type is not
      // caught here and fails the test as well.
      ADD_FAILURE();
    } catch (const ERecursoIndisponivel& e) {
      EXPECT_TRUE(StartsText("Recurso não disponível nesta plataforma", e.what())) << e.what();
    }
  }
}
