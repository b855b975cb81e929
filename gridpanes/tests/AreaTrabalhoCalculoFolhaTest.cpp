// The automated-calculation work area: its menu action, entries, title,
// colour and help settings, and the host listing and running it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "gridpanes/nMoxDPAreaTrabalhoCalculoFolha.h"
#include "platform/core/Config.h"
#include "platform/core/ModeFlags.h"

namespace {

using gridpanes::TnMoxDPAreaTrabalhoCalculoFolha;

// The first two tests work inside this process on the static side of the area and on an instance
// made by the registry. The last one starts the host program with both plugins and reads its
// printed text. Here the action and the menu are written into local objects, so the checks need
// neither a host nor an open screen.
TEST(GridpanesAreaCalculoFolha, MenuActionEntriesTitleColourAndHelp) {
  pl::TnClassInfo info;
  info.Nome = "TnMoxDPAreaTrabalhoCalculoFolha";
  pl::TnActionList lista;
  TnMoxDPAreaTrabalhoCalculoFolha::GerarPrincAction(info, lista, {});
  // Fatal on purpose, because the next statement takes element 0 and an empty list would be read
  // past its end.
  ASSERT_EQ(lista.Count(), 1u);
  const pl::TnAction& a = *lista.Actions()[0];
  EXPECT_EQ(a.Name, "actTnMoxDPAreaTrabalhoCalculoFolha");
  EXPECT_EQ(a.Category, "04 Cálculo");
  EXPECT_EQ(a.Caption, "Cálculo Automatizado");
  EXPECT_EQ(a.MenuIndex, 22);
  EXPECT_FALSE(a.ControlaDireito);
  EXPECT_TRUE(a.CriarMenu && a.CriarHTTP);

  pl::TnMenu menu;
  gridpanes::CriarMenuAreaTrabalhoCalculoFolha(menu);
  ASSERT_EQ(menu.Itens().size(), 2u);
  EXPECT_EQ(menu.Itens()[0]->Caption, "Configurações");
  EXPECT_EQ(menu.Itens()[0]->NomeClasse, "TnMoxDPWizardCalculoFolha");
  EXPECT_EQ(menu.Itens()[1]->Caption, "Execução");
  EXPECT_EQ(menu.Itens()[1]->NomeClasse, "TnMoxDPWizardExecCalculoFolha");

  EXPECT_EQ(TnMoxDPAreaTrabalhoCalculoFolha::GetTituloArea(), "Automatização Cálculo Folha");
  EXPECT_EQ(TnMoxDPAreaTrabalhoCalculoFolha::GetMenuColor(), 0x345DDC);
  EXPECT_EQ(TnMoxDPAreaTrabalhoCalculoFolha::GetDescricao(),
            "Aqui você pode automatizar e simplificar os processos de geração das Folhas de Pagamento além de ter a "
            "Centralização das Configurações.");
  // The two help keys get different addresses so that the result shows which one was read, the
  // plain key first and the Web key once the HTTP mode is on.
  pl::nConfig().SetValor("AjudaAreaCalculoAutomatizado", "https://ajuda.local/calculo");
  pl::nConfig().SetValor("AjudaAreaCalculoAutomatizadoWeb", "https://ajuda.local/web/calculo");
  EXPECT_EQ(TnMoxDPAreaTrabalhoCalculoFolha::GetLinkAjuda(), "https://ajuda.local/calculo");
  pl::SetEhHttpExe(true);
  EXPECT_EQ(TnMoxDPAreaTrabalhoCalculoFolha::GetLinkAjuda(), "https://ajuda.local/web/calculo");
  // The mode switches are shared by the whole process. No fatal check stands between the switch
  // and this reset, so later tests get the default modes even when a check above fails.
  pl::RestaurarModosPadrao();
}

TEST(GridpanesAreaCalculoFolha, OpeningAnEntryWithoutItsScreenGivesTheRegistrysMessage) {
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPAreaTrabalhoCalculoFolha");
  auto* area = dynamic_cast<TnMoxDPAreaTrabalhoCalculoFolha*>(c);
  // The cast gives null if the registry built nothing or another class, and the pointer is used
  // right below.
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->CorForm, "clBtnFace");
  EXPECT_EQ(area->GetMenu().Itens().size(), 2u);
  // The wizards live in staffdesk, which this program does not load.
  EXPECT_THROW(area->AbrirItem("Execução"), pl::EClassNotFound);
  pl::DestruirDMDefinitivo(c);
}

// Returns everything the host printed, or an empty string when the pipe can't be opened. The exit
// status is dropped, so callers judge a run by its text alone.
std::string RodarFolha(const std::string& args) {
  // Error output joins normal output, so a plugin that fails to load leaves its message in the
  // text that the failing checks print.
  const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) +
                            " --plugin " + pl::JuntoAoPrograma(GRIDPANES_PLUGIN) + " " + args + " 2>&1";
  std::string out;
  FILE* p = ::popen(linha.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  // Holds the bytes of each read, since the last block is usually shorter than the buffer and
  // isn't null-terminated.
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  ::pclose(p);
  return out;
}

// Unlike the test above, the host also loads the staffdesk plugin, so both wizard classes should
// be registered.
TEST(GridpanesAreaCalculoFolha, TheHostOffersTheAreaAndItsEntriesOpenTheWizards) {
  const std::string menu = RodarFolha("menu");
  const std::size_t area = menu.find("Cálculo Automatizado (actTnMoxDPAreaTrabalhoCalculoFolha)");
  ASSERT_NE(area, std::string::npos) << menu;
  // The search starts at the area's own line, so the same caption earlier in the menu can't
  // satisfy it.
  const std::size_t config = menu.find("Configurações (TnMoxDPWizardCalculoFolha)", area);
  ASSERT_NE(config, std::string::npos) << menu.substr(area, 400);
  EXPECT_NE(menu.find("Execução (TnMoxDPWizardExecCalculoFolha)", area), std::string::npos);
  // Only the 400 bytes from the area's line on are searched, which limits the check to the area
  // and what closely follows it.
  EXPECT_EQ(menu.substr(area, 400).find("[não registrada]"), std::string::npos) << menu.substr(area, 400);
  const std::string run = RodarFolha("run TnMoxDPAreaTrabalhoCalculoFolha");
  EXPECT_NE(run.find("Configurações (TnMoxDPWizardCalculoFolha)"), std::string::npos) << run;
  EXPECT_NE(run.find("Execução (TnMoxDPWizardExecCalculoFolha)"), std::string::npos) << run;
}

}  // namespace
