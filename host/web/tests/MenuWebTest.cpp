// The clerk's menu through the API: the search by the words a clerk uses
// (what a screen works on, not only its caption), captions ranked first,
// the categories of tests and internal work left out, the period kinds by
// name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/web/tests/CasoWeb.h"
#include "host/web/tests/ServidorWeb.h"

namespace {

using json = nlohmann::json;
using teste::TClienteWeb;

// Fixture for the menu tests: each one starts its own server, logs a client in and reads the JSON
// that the API answers.
class MenuWeb : public teste::TCasoWeb {
 protected:
  void SetUp() override { Iniciar("folha-web-menu-"); }
  // Returns the screen classes in the order the server ranked them, so callers may take front() as
  // the best match. The text goes into the URL byte by byte: letters and digits as they are, the
  // rest percent-encoded, so the UTF-8 "cálculo" is sent as "c%C3%A1lculo" and a space as "%20".
  static std::vector<std::string> Achadas(TClienteWeb& c, const std::string& texto) {
    std::string alvo = "/api/menu/busca?texto=";
    // The bytes must be unsigned: std::isalnum is undefined for negative values other than EOF,
    // and a sign-extended byte would print as eight hex digits instead of two.
    for (unsigned char ch : texto) {
      if (std::isalnum(ch)) {
        alvo += static_cast<char>(ch);
      } else {
        // Room for exactly "%", two hex digits and the terminating null.
        char b[4];
        std::snprintf(b, sizeof b, "%%%02X", ch);
        alvo += b;
      }
    }
    const auto r = c.Pedir("GET", alvo);
    EXPECT_EQ(r.status, 200) << r.corpo;
    // Kept in a named variable because the loop below refers to a member inside it, which must
    // outlive the loop's header.
    const json j = r.Json();
    std::vector<std::string> classes;
    for (const json& t : j["telas"]) classes.push_back(t["classe"]);
    return classes;
  }
};

TEST_F(MenuWeb, TheSearchFindsScreensByWhatTheyWorkOnAndRanksCaptionsFirst) {
  TClienteWeb c = Ana();
  ASSERT_EQ(c.Pedir("POST", "/api/selecao", R"({"CodigoEmpresa":"1","CodigoPerCalculo":"2"})").status, 200);
  struct TCaso {
    const char* texto;
    const char* primeira;  // the screen ranked first ("" none in particular)
    const char* tambem;    // a screen among those found
  };
  for (const TCaso& k : std::vector<TCaso>{
           {"cálculo", "TnmoxDPCalculo", "TnMoxDPExibeLogCalculoFolha"},
           {"calculo", "TnmoxDPCalculo", "TnMoxDPWizardCalculoFolha"},
           {"adiantamento", "TnmoxDPCalculo", "TnmoxDPCalculo"},
           {"folha mensal", "TnmoxDPCalculo", "TnmoxDPCalculo"},
           {"horas extras", "", "TnmoxDPEventoVarMultiplo"},
           {"faltas", "", "TnmoxDPEventoVarMultiplo"},
           {"eventos variáveis", "", "TnmoxDPEventoVarMultiplo"},
       }) {
    SCOPED_TRACE(k.texto);
    const std::vector<std::string> achadas = Achadas(c, k.texto);
    // Stops here on an empty result, since front() below needs at least one element.
    ASSERT_FALSE(achadas.empty());
    // An empty "primeira" skips the ranking check; the row then only asks that "tambem" is
    // somewhere in the list.
    if (*k.primeira) {
      EXPECT_EQ(achadas.front(), k.primeira);
    }
    EXPECT_NE(std::find(achadas.begin(), achadas.end(), k.tambem), achadas.end());
  }
  EXPECT_TRUE(Achadas(c, "xyzzy").empty());
  // Asked directly, not through Achadas, which expects status 200: a text of 300 letters is
  // refused with 422.
  EXPECT_EQ(c.Pedir("GET", "/api/menu/busca?texto=" + std::string(300, 'a')).status, 422);
}

TEST_F(MenuWeb, CategoriesOfTestsAndInternalWorkAreLeftOutOfTheClerksMenu) {
  TClienteWeb c = Ana();
  ASSERT_EQ(c.Pedir("POST", "/api/selecao", R"({"CodigoEmpresa":"1","CodigoPerCalculo":"2"})").status, 200);
  const auto r = c.Pedir("GET", "/api/menu");
  ASSERT_EQ(r.status, 200) << r.corpo;
  std::vector<std::string> nomes, classes;
  // A std::function, because the lambda calls itself by name to go down the category tree.
  std::function<void(const json&)> ir = [&](const json& no) {
    // A node without "telas" or "categorias" counts as having an empty list, which is what ends
    // the recursion at the leaves.
    for (const json& t : no.value("telas", json::array())) classes.push_back(t["classe"]);
    for (const json& cat : no.value("categorias", json::array())) {
      nomes.push_back(cat["nome"]);
      ir(cat);
    }
  };
  ir(r.Json());
  auto tem = [](const std::vector<std::string>& l, const std::string& v) {
    return std::find(l.begin(), l.end(), v) != l.end();
  };
  // Searched as substrings, since names may carry a prefix, as "04 Cálculo" does.
  for (const std::string& n : nomes) {
    EXPECT_EQ(n.find("Interno"), std::string::npos) << n;
    EXPECT_EQ(n.find("Teste Pensão"), std::string::npos) << n;
  }
  // Their screens are not found either; the others stay.
  EXPECT_FALSE(tem(classes, "TnMoxDPCalculoPensao"));
  EXPECT_FALSE(tem(classes, "TnMoxDPCalculoAutomatizadoFolha"));
  EXPECT_FALSE(tem(Achadas(c, "cálculo da pensão"), "TnMoxDPCalculoPensao"));
  // These must be present, so an empty menu can't satisfy the absence checks above.
  EXPECT_TRUE(tem(classes, "TnmoxDPCalculo"));
  EXPECT_TRUE(tem(nomes, "04 Cálculo"));
  EXPECT_TRUE(tem(classes, "TnTstWebPergunta"));
}

// The month's first step, which the desktop keeps among the internal
// screens, is in the clerk's menu beside the calculation and found by the
// search; the termination area's desktop entries are neither in the menu
// nor found.
TEST_F(MenuWeb, TheMonthsFirstStepIsInTheMenuAndTheDesktopsEntriesAreNot) {
  TClienteWeb c = Ana();
  const auto r = c.Pedir("GET", "/api/menu");
  ASSERT_EQ(r.status, 200) << r.corpo;
  std::map<std::string, std::string> categoria;  // class -> category
  std::function<void(const json&, const std::string&)> ir = [&](const json& no, const std::string& nome) {
    for (const json& t : no.value("telas", json::array())) categoria[t["classe"]] = nome;
    for (const json& cat : no.value("categorias", json::array())) ir(cat, cat["nome"]);
  };
  ir(r.Json(), "");
  // operator[] adds an empty name for a class the menu lacks, so a missing screen fails the
  // comparison.
  EXPECT_EQ(categoria["TnMoxDPCriarPeriodoCalculoAutomatico"], "04 Cálculo");
  EXPECT_EQ(categoria["TnmoxDPCalculo"], "04 Cálculo");
  const std::vector<std::string> criar = Achadas(c, "criar período");
  ASSERT_FALSE(criar.empty());
  EXPECT_EQ(criar.front(), "TnMoxDPCriarPeriodoCalculoAutomatico");
  for (const char* classe : {"TnmoxDPGRFCCalcAtraso", "TnmoxDPGeracaoITRD"}) {
    // count() looks without inserting, unlike operator[].
    EXPECT_EQ(categoria.count(classe), 0u) << classe;
    for (const char* texto : {"GRFC", "ITRD", "atraso"}) {
      const std::vector<std::string> achadas = Achadas(c, texto);
      EXPECT_EQ(std::find(achadas.begin(), achadas.end(), classe), achadas.end()) << texto;
    }
  }
}

TEST_F(MenuWeb, PeriodKindsWithoutARowOfTheirOwnAreNamed) {
  TClienteWeb c = Ana();
  const json sel = c.Pedir("GET", "/api/selecao").Json();
  std::map<int, std::string> nomes;
  // Periods of the same kind share one entry, which keeps the name of the last one read.
  for (const json& p : sel["periodos"]) nomes[p["tipo"]] = p["tipo_nome"];
  EXPECT_EQ(nomes[1], "Folha Mensal");
  // Checked before the lookup so that a missing kind 60 stops the test and shows the whole
  // selection.
  ASSERT_TRUE(nomes.count(60)) << sel.dump();
  EXPECT_EQ(nomes[60], "Rescisão");
  for (const auto& [tipo, nome] : nomes) EXPECT_FALSE(nome.empty()) << tipo;
}

}  // namespace
