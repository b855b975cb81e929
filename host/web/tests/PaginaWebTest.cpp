// The page's files as the server serves them: the page's module script and
// every module it imports, one from another, as JavaScript of the same
// origin under the page's Content-Security-Policy; nothing else.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "host/web/tests/CasoWeb.h"

namespace {

class PaginaWeb : public teste::TCasoWeb {};

// The folder of a served name ("modulos/a.js" -> "modulos/").
std::string PastaDe(const std::string& nome) {
  const auto barra = nome.rfind('/');
  return barra == std::string::npos ? std::string() : nome.substr(0, barra + 1);
}

TEST_F(PaginaWeb, EveryModuleThePageImportsIsServedAsScriptOfTheSameOriginAndNothingElse) {
  Iniciar("folha-web-pag-");
  teste::TClienteWeb c(servidor_->Porta());
  const auto pagina = c.Pedir("GET", "/");
  ASSERT_EQ(pagina.status, 200);
  EXPECT_EQ(pagina.cabecalhos.at("content-type").rfind("text/html", 0), 0u);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(pagina.corpo, m, std::regex(R"re(<script type="module" src="([^"]+)")re")))
      << pagina.corpo;
  // The imports, module by module: static ("from './x.js'") and dynamic.
  const std::regex importa(R"re((?:from|import\()\s*'\./([^']+)')re");
  std::vector<std::string> fila{m[1]};
  std::set<std::string> vistos{m[1]};
  while (!fila.empty()) {
    const std::string nome = fila.back();
    fila.pop_back();
    SCOPED_TRACE(nome);
    const auto r = c.Pedir("GET", "/" + nome);
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.cabecalhos.at("content-type"), "text/javascript; charset=utf-8");
    EXPECT_NE(r.cabecalhos.at("content-security-policy").find("script-src 'self'"), std::string::npos);
    for (std::sregex_iterator i(r.corpo.begin(), r.corpo.end(), importa), fim; i != fim; ++i) {
      const std::string alvo = PastaDe(nome) + (*i)[1].str();
      if (vistos.insert(alvo).second) fila.push_back(alvo);
    }
  }
  // The entry and the modules of each concern, at least.
  for (const char* n : {"modulos/comum.js", "modulos/painel.js", "modulos/execucoes.js", "modulos/consultas.js"})
    EXPECT_TRUE(vistos.count(n)) << n;
  // Only the files compiled in, by their exact names.
  for (const char* n : {"/modulos/../app.js", "/modulos/nao-existe.js", "/modulos/", "/../CMakeLists.txt", "/Api.cpp"})
    EXPECT_EQ(c.Pedir("GET", n).status, 404) << n;
}

}  // namespace
