// The termination work area: its entries by edition, its menu action, and
// the host listing the entries under the area.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ModeFlags.h"
#include "staffdesk/frame/nMoxDPAreaTrabalhoRescisao.h"

namespace {

using pl::TnMenu;

// Every line "Group/Sub-menu/Caption" of the menu, in order.
std::vector<std::string> Linhas(const TnMenu& menu) {
  // Items are listed parent first: each caption is pushed before its children are visited, so a
  // group's line comes ahead of its sub-menus and entries, and the last line is the deepest last
  // item of the menu.
  std::vector<std::string> r;
  // A std::function rather than a plain auto lambda, because the body calls itself by name; it
  // appends to r through the reference capture.
  std::function<void(const TnMenu::Item&, const std::string&)> ir = [&](const TnMenu::Item& i, const std::string& pai) {
    // A top-level item gets no slash, which is how the tests tell a group from the rest. The
    // number of slashes is not the depth, though: captions such as "Lote Aviso Prévio/Rescisão
    // Coletiva" hold one themselves.
    const std::string caminho = pai.empty() ? i.Caption : pai + "/" + i.Caption;
    r.push_back(caminho);
    for (const auto& f : i.Filhos) ir(*f, caminho);
  };
  for (const auto& i : menu.Itens()) ir(*i, "");
  return r;
}

// Builds the menu under the two given mode flags and puts the default modes back before returning,
// so one edition's flags do not reach the next call or another test. Both flags are set on each
// call, whatever their state before.
std::vector<std::string> LinhasDaEdicao(bool nuvem, bool http) {
  pl::SetEhCloud(nuvem);
  pl::SetEhHttpExe(http);
  TnMenu menu;
  staffdesk::CriarMenuAreaTrabalhoRescisao(menu);
  pl::RestaurarModosPadrao();
  return Linhas(menu);
}

// Compares the whole path, so "Relatórios/Recibo" is found by the sub-menu's own line and not by
// the entries below it.
bool Tem(const std::vector<std::string>& linhas, const std::string& l) {
  return std::find(linhas.begin(), linhas.end(), l) != linhas.end();
}

// These 15 lines are also counted: the size checks subtract the length of the list. A sub-menu
// that goes away therefore needs its own line here besides those of its entries, as
// "Relatórios/Recibo" and its three receipts have. Group lines are not listed, so they are
// expected to stay.
const char* const kSoForaDaNuvem[] = {
    "Simulações/Simulação de Rescisões",
    "Simulações/Limpar Simulação de Rescisões",
    "Aviso Prévio/Aviso Prévio Coletivo",
    "Aviso Prévio/Cancelamento Aviso Prévio",
    "Aviso Prévio/Lote Aviso Prévio/Rescisão Coletiva",
    "Aviso Prévio/Limpar do Aviso Prévio/Rescisão Coletiva",
    "Arquivos/HomologNet",
    "Relatórios/Simulação de Rescisão",
    "Relatórios/Simulação de Rescisão/Demonstrativo Rescisão Simulação",
    "Relatórios/Simulação de Rescisão/Líquidos de Rescisões Simulação",
    "Relatórios/Recibo",
    "Relatórios/Recibo/Recibo Rescisão",
    "Relatórios/Recibo/Recibo Rescisão Branco",
    "Relatórios/Recibo/Recibo Rescisão Evento",
    "Relatórios/Sequências - Relatórios Rescisão",
};
// Four lines, none of them in the list above; the case with both modes on subtracts the two
// lengths and depends on the lists not overlapping.
const char* const kSoForaDoHttp[] = {"Rescisões/Rescisão Coletiva", "Rescisões/FGTS Rescisão",
                                     "Rescisões/Cálculo GRFC Atraso", "Rescisões/Geração ITRD"};

TEST(AreaTrabalhoRescisao, DesktopHasEveryEntryInTheGroupsOrder) {
  const std::vector<std::string> l = LinhasDaEdicao(false, false);
  // 5 groups, 7 report sub-menus, 21 screens and 35 reports.
  EXPECT_EQ(l.size(), 5u + 7u + 21u + 35u);
  std::vector<std::string> grupos, subMenus;
  for (const std::string& x : l) {
    // A sub-menu is a line with exactly one slash under "Relatórios/". The sequences report has
    // that shape too, but is an entry placed straight under the group, so it is excluded by name.
    if (x.find('/') == std::string::npos) grupos.push_back(x);
    else if (x.rfind("Relatórios/", 0) == 0 && std::count(x.begin(), x.end(), '/') == 1 &&
             x != "Relatórios/Sequências - Relatórios Rescisão")
      subMenus.push_back(x.substr(std::string("Relatórios/").size()));
  }
  EXPECT_EQ(grupos, (std::vector<std::string>{"Simulações", "Aviso Prévio", "Rescisões", "Arquivos", "Relatórios"}));
  EXPECT_EQ(subMenus, (std::vector<std::string>{"Simulação de Rescisão", "Aviso Prévio", "Acordo Trabalhista",
                                                "Pedido de Demissão", "Rescisão", "Recibo", "Termos"}));
  // As the walk keeps menu order, this places the sequences report after all the report sub-menus.
  EXPECT_EQ(l.back(), "Relatórios/Sequências - Relatórios Rescisão");
  // Finding each listed path here also proves its spelling; a mistyped path would pass the absence
  // checks of the other editions without testing anything.
  for (const char* x : kSoForaDaNuvem) EXPECT_TRUE(Tem(l, x)) << x;
  for (const char* x : kSoForaDoHttp) EXPECT_TRUE(Tem(l, x)) << x;
}

TEST(AreaTrabalhoRescisao, CloudAndHttpServerProgramLeaveOutTheirEntries) {
  const std::vector<std::string> desktop = LinhasDaEdicao(false, false);
  const std::vector<std::string> nuvem = LinhasDaEdicao(true, false);
  for (const char* x : kSoForaDaNuvem) EXPECT_FALSE(Tem(nuvem, x)) << x;
  for (const char* x : kSoForaDoHttp) EXPECT_TRUE(Tem(nuvem, x)) << x;
  // Catches an entry that disappears without being listed: 68 desktop lines less 15 leave 53.
  EXPECT_EQ(nuvem.size(), desktop.size() - std::size(kSoForaDaNuvem));

  const std::vector<std::string> http = LinhasDaEdicao(false, true);
  for (const char* x : kSoForaDoHttp) EXPECT_FALSE(Tem(http, x)) << x;
  for (const char* x : kSoForaDaNuvem) EXPECT_TRUE(Tem(http, x)) << x;
  // 68 less 4 leave 64 lines.
  EXPECT_EQ(http.size(), desktop.size() - std::size(kSoForaDoHttp));

  const std::vector<std::string> ambos = LinhasDaEdicao(true, true);
  // The two exclusions add up: 68 - 15 - 4 = 49 lines.
  EXPECT_EQ(ambos.size(), desktop.size() - std::size(kSoForaDaNuvem) - std::size(kSoForaDoHttp));
}

TEST(AreaTrabalhoRescisao, MenuActionTitleColourAndHelpSettings) {
  pl::TnClassInfo info;
  info.Nome = "TnMoxDPAreaTrabalhoRescisao";
  pl::TnActionList lista;
  staffdesk::TnMoxDPAreaTrabalhoRescisao::GerarPrincAction(info, lista, {});
  // Fatal on failure, because the next line reads element 0.
  ASSERT_EQ(lista.Count(), 1u);
  const pl::TnAction& a = *lista.Actions()[0];
  // The action's name is "act" followed by the class name given in info.
  EXPECT_EQ(a.Name, "actTnMoxDPAreaTrabalhoRescisao");
  EXPECT_EQ(a.Category, "00 Áreas de Trabalho");
  EXPECT_EQ(a.Caption, "Rescisão");
  EXPECT_EQ(a.MenuIndex, 9);
  EXPECT_FALSE(a.MenuSeparador);
  EXPECT_FALSE(a.ControlaDireito);
  EXPECT_TRUE(a.CriarMenu);
  EXPECT_TRUE(a.CriarHTTP);
  using A = staffdesk::TnMoxDPAreaTrabalhoRescisao;
  EXPECT_EQ(A::GetTituloArea(), "Rescisão");
  EXPECT_EQ(A::GetMenuColor(), 0x345DDC);
  // The two keys get different addresses so that the result shows which one was read.
  pl::nConfig().SetValor("AjudaAreaRescisao", "https://ajuda.local/rescisao");
  pl::nConfig().SetValor("AjudaAreaRescisaoWeb", "https://ajuda.local/web/rescisao");
  EXPECT_EQ(A::GetLinkAjuda(), "https://ajuda.local/rescisao");
  // The same call must now answer with the web key, so the link is chosen at the time of the call.
  // This flag is set by another function than the one LinhasDaEdicao uses for the server program.
  pl::SetEhHttp(true);
  EXPECT_EQ(A::GetLinkAjuda(), "https://ajuda.local/web/rescisao");
  pl::RestaurarModosPadrao();
}

// Runs the host through the shell and returns its standard output and error together. The exit
// status is dropped, so callers judge a run by its text; if the pipe cannot be opened the text is
// empty and their searches find nothing.
std::string RodarFolha(const std::string& args) {
  const std::string linha =
      pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " " + args + " 2>&1";
  std::string out;
  FILE* p = ::popen(linha.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  ::pclose(p);
  return out;
}

TEST(AreaTrabalhoRescisao, TheHostListsTheEntriesUnderTheAreaAndMarksThoseNotRegistered) {
  const std::string menu = RodarFolha("menu");
  const std::size_t area = menu.find("[9] Rescisão (actTnMoxDPAreaTrabalhoRescisao)\n");
  // The offset is where the later searches start, so without it they could not succeed either.
  ASSERT_NE(area, std::string::npos) << menu;
  const std::size_t naoRegistrada = menu.find("GRRF/FGTS Digital (TnmoxDPGerarGRRF) [não registrada]", area);
  EXPECT_NE(naoRegistrada, std::string::npos) << menu;
  // The text stops at the bracket because this entry carries a mark after it. The entries looped
  // over next end in a line break right after the bracket, which proves that they have none.
  EXPECT_NE(menu.find("Termo de Quitação de Contrato de Trabalho (nmoxRRTermoQuitacao)", area), std::string::npos);
  // The bank salary export, the unemployment-insurance file, HomologNet,
  // the GRFC correction, the ITRD quotations and the recomposition file open
  // their screens.
  for (const char* entrada : {"Exportação Bancária de Salários (TnmoxDPExportSal)\n",
                              "Seguro Desemprego - (SDWeb) (TnMoxDPGerarSeguroDesemprego)\n",
                              "HomologNet (TnMoxDPGerarHomologaNet)\n",
                              "Cálculo GRFC Atraso (TnmoxDPGRFCCalcAtraso)\n", "Geração ITRD (TnmoxDPGeracaoITRD)\n",
                              "Recomposição Saldo Rescisório (TnMoxDPFGTSDigitalArqSimpliRecompHist)\n"})
    EXPECT_NE(menu.find(entrada, area), std::string::npos) << entrada << menu;
  const std::string params = RodarFolha("params TnMoxDPAreaTrabalhoRescisao");
  EXPECT_NE(params.find("área de trabalho:\n"), std::string::npos) << params;
  EXPECT_NE(params.find("Simular Rescisão (nmoxRRSimulaRescisao) [não registrada]"), std::string::npos) << params;
  const std::string json = RodarFolha("--json menu");
  EXPECT_NE(json.find("\"workArea\""), std::string::npos);
}

// The forms printed by name have no class but print: the menu marks them
// apart from the entries whose screen does not exist, in its text and in
// its JSON, which the web's menu and the reference read.
TEST(AreaTrabalhoRescisao, FormsPrintedByNameAreMarkedApartFromAbsentScreens) {
  const char* const impressos[] = {"nmoxRRTermoRescisaoCtroTrab",  "nmoxRRTermoQuitacao",
                                   "nmoxRRTermoHomologacao",       "nmoxRRReciboRescisaoGrafico",
                                   "nmoxRRReciboRescisaoBrancoGrafico", "nmoxRRDemonstRescisao",
                                   "nmoxRRLiquidoRescisao"};
  const char* const ausentes[] = {"nmoxRRTermoComparecimento", "nmoxRRSimulaRescisao", "TnmoxDPGerarGRRF"};
  const std::string menu = RodarFolha("menu");
  for (const char* c : impressos) {
    EXPECT_NE(menu.find(std::string("(") + c + ") [relatório impresso pelo nome]\n"), std::string::npos) << c;
    // Rules out the other mark for the same class anywhere in the menu, not just on the line found
    // above.
    EXPECT_EQ(menu.find(std::string("(") + c + ") [não registrada]"), std::string::npos) << c;
  }
  for (const char* c : ausentes)
    EXPECT_NE(menu.find(std::string("(") + c + ") [não registrada]\n"), std::string::npos) << c;

  // Every entry of the termination area by class: its mark and report flag.
  const nlohmann::json raiz = nlohmann::json::parse(RodarFolha("--json menu"));
  // Keyed by class, so if a class appears twice the later entry replaces the earlier one.
  std::map<std::string, nlohmann::json> entradas;
  std::function<void(const nlohmann::json&)> itens = [&](const nlohmann::json& lista) {
    for (const auto& i : lista) {
      // Nodes without a class, or with an empty one, are not stored, but their children are still
      // visited.
      if (!i.value("class", "").empty()) entradas[i["class"]] = i;
      if (i.contains("children")) itens(i["children"]);
    }
  };
  std::function<void(const nlohmann::json&)> nos = [&](const nlohmann::json& no) {
    // The empty array as default lets a node without actions pass through the loop without an
    // error.
    for (const auto& a : no.value("actions", nlohmann::json::array()))
      if (a.value("class", "") == "TnMoxDPAreaTrabalhoRescisao" && a.contains("workArea")) itens(a["workArea"]);
    for (const auto& f : no.value("children", nlohmann::json::array())) nos(f);
  };
  nos(raiz);
  // Shows that the walk did reach the area's entries before single classes are looked up.
  ASSERT_FALSE(entradas.empty());
  for (const char* c : impressos) {
    // Must come before the subscript: operator[] on a missing key would insert a null value, and
    // value() throws on null.
    ASSERT_TRUE(entradas.count(c)) << c;
    EXPECT_EQ(entradas[c].value("mark", ""), "relatório impresso pelo nome") << c;
    EXPECT_EQ(entradas[c].value("report", false), true) << c;
  }
  for (const char* c : ausentes) {
    ASSERT_TRUE(entradas.count(c)) << c;
    EXPECT_EQ(entradas[c].value("mark", ""), "não registrada") << c;
    // The key has to be absent, not merely false.
    EXPECT_FALSE(entradas[c].contains("report")) << c;
  }
  // A screen that exists carries no mark.
  ASSERT_TRUE(entradas.count("TnMoxDPGerarHomologaNet"));
  EXPECT_FALSE(entradas["TnMoxDPGerarHomologaNet"].contains("mark"));
}

}  // namespace
