#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "wagebase/shared-rules/nFrmWizard.h"

using namespace pl;
using K = TJvWizardButtonKind;

namespace {

class TnTstDPPaginaWizard : public TnDMDovodOroza {};
PL_REGISTER_CLASS(TnTstDPPaginaWizard);
class TnTstDMSemFormWizard : public TnDM {};
PL_REGISTER_CLASS(TnTstDMSemFormWizard);

std::shared_ptr<TnItem> Item(const char* titulo, const char* sub = "") {
  return std::make_shared<TnItem>("", titulo, sub);
}

TEST(FrmWizard, SemItensNaoCriaPaginas) {
  TnFrmWizard w;
  w.MontarPaginas();
  EXPECT_EQ(w.nJvWizard.PageCount(), 0);
  EXPECT_EQ(w.DMItensCount(), 0);
  EXPECT_EQ(w.nJvWizard.ActivePageIndex(), -1);
  EXPECT_EQ(w.JvWizardRouteMapSteps.TextoPassoAtivo(), "");
  EXPECT_THROW(w.GetDMItens(0), Exception);
}

// Pages inserted by the caller: the first stays active, the route map follows
// the navigation, and the buttons obey each page's sets.
TEST(FrmWizard, PaginasInseridasNavegacaoERoteiro) {
  TnFrmWizard w;
  TnFrm formMeio;
  auto& p1 = w.InsertInNewPage(Item("Bem-vindo", "Início do processo"), {K::bkNext, K::bkFinish},
                               {K::bkNext, K::bkFinish});
  auto& p2 = w.InsertInNewPage(&formMeio, Item("Dados"), {K::bkBack, K::bkNext, K::bkFinish},
                               {K::bkBack, K::bkNext, K::bkFinish});
  w.InsertInNewPage(Item("Conclusão"), {K::bkBack, K::bkFinish}, {K::bkBack, K::bkFinish});

  ASSERT_EQ(w.nJvWizard.PageCount(), 3);
  EXPECT_EQ(w.nJvWizard.ActivePageIndex(), 0);
  EXPECT_EQ(w.JvWizardRouteMapSteps.TextoPassoAtivo(), "Página 1 de 3");
  EXPECT_EQ(p1.Caption, "Bem-vindo");
  EXPECT_EQ(p1.Header.Title.Text, "Bem-vindo");
  EXPECT_TRUE(p1.Header.Title.Font.Bold);
  EXPECT_EQ(p1.Header.Title.Font.Height, -16);
  EXPECT_EQ(p1.Header.Subtitle.Text, "Início do processo");
  EXPECT_FALSE(p1.Header.Subtitle.Font.Bold);
  EXPECT_EQ(p1.Form(), nullptr);
  EXPECT_EQ(p2.Form(), &formMeio);

  EXPECT_FALSE(w.nJvWizard.ClicarBotao(K::bkBack));  // not on the welcome page
  EXPECT_TRUE(w.nJvWizard.ClicarBotao(K::bkNext));
  EXPECT_EQ(w.nJvWizard.ActivePageIndex(), 1);
  EXPECT_EQ(w.JvWizardRouteMapSteps.TextoPassoAtivo(), "Página 2 de 3");
  EXPECT_EQ(w.JvWizardRouteMapSteps.TextoPassoAnterior(), "Voltar Para Bem-vindo");
  EXPECT_EQ(w.JvWizardRouteMapSteps.TextoProximoPasso(), "Ir Para Conclusão");

  EXPECT_TRUE(w.nJvWizard.ClicarBotao(K::bkNext));
  EXPECT_FALSE(w.nJvWizard.ClicarBotao(K::bkNext));  // the last page shows back and finish only
  int finalizou = 0;
  w.nJvWizard.OnFinishButtonClick = [&](TnJvWizard&) { ++finalizou; };
  EXPECT_TRUE(w.nJvWizard.ClicarBotao(K::bkFinish));
  EXPECT_EQ(finalizou, 1);
  EXPECT_EQ(w.JvWizardRouteMapSteps.TextoProximoPasso(), "");
  EXPECT_TRUE(w.nJvWizard.ClicarBotao(K::bkBack));
  EXPECT_EQ(w.nJvWizard.ActivePageIndex(), 1);
}

// One page per item, each with a new data module from the registry: screens
// show their form, other modules leave the page empty.
TEST(FrmWizard, MontarPaginasCriaUmModuloPorItem) {
  TnFrmWizard w;
  w.Add("TnTstDPPaginaWizard", "Primeira", "Sub 1");
  w.Add("TnTstDMSemFormWizard", "Segunda", "Sub 2", false);
  w.Add("TnTstDPPaginaWizard", "Terceira", "Sub 3");
  int antes = QuantidadeInstancias("TnTstDPPaginaWizard");
  w.MontarPaginas();

  ASSERT_EQ(w.nJvWizard.PageCount(), 3);
  ASSERT_EQ(w.DMItensCount(), 3);
  EXPECT_EQ(QuantidadeInstancias("TnTstDPPaginaWizard"), antes + 2);
  EXPECT_NE(w.GetDMItens(0), w.GetDMItens(2));
  auto* tela = dynamic_cast<TnDMDovodOroza*>(w.GetDMItens(0));
  ASSERT_NE(tela, nullptr);
  EXPECT_EQ(w.nJvWizard.Pagina(0).Form(), &tela->GetForm());
  EXPECT_EQ(w.nJvWizard.Pagina(1).Form(), nullptr);
  EXPECT_EQ(w.nJvWizard.Pagina(2).Header.Subtitle.Text, "Sub 3");
  EXPECT_FALSE(w.GetItens(1).FCriarDetalhes);
  EXPECT_TRUE(w.nJvWizard.Pagina(0).EnabledButtons.Vazio());
  EXPECT_EQ(w.nJvWizard.ActivePageIndex(), 0);

  // An unknown class fails before any page of it is made.
  TnFrmWizard w2;
  w2.Add("TnClasseQueNaoExiste", "X", "Y");
  EXPECT_THROW(w2.MontarPaginas(), EClassNotFound);
  EXPECT_EQ(w2.nJvWizard.PageCount(), 0);
  for (int i = 0; i < w.DMItensCount(); ++i) {
    TnComponent* dm = w.GetDMItens(i);
    DestruirDMDefinitivo(dm);
  }
}

// Inserted items live as long as the wizard form.
TEST(FrmWizard, ItensVivemAteODestruirDoForm) {
  std::weak_ptr<TnItem> fraco;
  {
    TnFrmWizard w;
    auto item = Item("Única");
    fraco = item;
    w.InsertInNewPage(item, {}, {});
    item.reset();
    EXPECT_FALSE(fraco.expired());
  }
  EXPECT_TRUE(fraco.expired());
}

TEST(FrmWizard, BotoesERoteiroDoFormulario) {
  TnFrmWizard w;
  EXPECT_EQ(w.nJvWizard.Botao(K::bkStart).Caption, "Para &o Inicio");
  EXPECT_EQ(w.nJvWizard.Botao(K::bkLast).Width, 85);
  EXPECT_EQ(w.nJvWizard.Botao(K::bkNext).Caption, "&Avançar >");
  EXPECT_EQ(w.JvWizardRouteMapSteps.ActiveStepFormat, "Página %0:d de %1:d");
  w.InsertInNewPage(Item("A"), {K::bkCancel}, {K::bkCancel});
  int cancelou = 0;
  w.nJvWizard.OnCancelButtonClick = [&](TnJvWizard&) { ++cancelou; };
  EXPECT_TRUE(w.nJvWizard.ClicarBotao(K::bkCancel));
  EXPECT_EQ(w.nJvWizard.ModalResult, 2);
  EXPECT_EQ(cancelou, 1);
}

}  // namespace
