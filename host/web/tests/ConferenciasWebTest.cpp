// A web run checked as `folha run` checks it (values in disabled items,
// groups, another company's period, typed codes), drawn and run with the
// selection the page gives, its files reachable only once it ended, named
// by what it did, and its refusals in the clerk's words beside what they
// are about.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/web/tests/CasoWeb.h"
#include "host/web/tests/ServidorWeb.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using teste::TClienteWeb;
using teste::TServidorWeb;

class ConferenciasWeb : public teste::TCasoWeb {
 protected:
  void SetUp() override { Iniciar("folha-web-conf-"); }
  // Rows of the calculation's results, as a fingerprint of what a run wrote.
  std::string Calculados() {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    auto ds = pl::ExecutarSQL(
        "select CODIGOEMPRESA, CODIGOPERCALCULO, count(*) from CALCULOEVENTO group by CODIGOEMPRESA, "
        "CODIGOPERCALCULO order by 1, 2");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r +=
          ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + ":" + ds->Fields(2)->AsString() + " ";
    pl::FecharConexao();
    return r;
  }
  // Starts a run and waits for its end, or for its question.
  json Rodar(TClienteWeb& c, const json& corpo, const std::string& ate = {}) {
    const auto r = c.Pedir("POST", "/api/execucoes", corpo.dump());
    EXPECT_EQ(r.status, 201) << r.corpo;
    if (r.status != 201) return r.Json();
    return c.Esperar(r.Json()["id"], ate);
  }
  json Calcular(TClienteWeb& c, const json& itens = json::object()) {
    return Rodar(c, {{"tela", "TnmoxDPCalculo"},
                     {"selecao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}}},
                     {"itens", itens}});
  }
  json Lista(TClienteWeb& c) { return c.Pedir("GET", "/api/execucoes").Json()["execucoes"]; }
};

json Selecao(const char* empresa, const char* periodo) {
  return {{"CodigoEmpresa", empresa}, {"CodigoPerCalculo", periodo}};
}

// Each refusal of the command line is the web's, in the same words and
// beside the same item; nothing is calculated.
TEST_F(ConferenciasWeb, AWebRunRefusesWhatTheCommandLineRefusesAndCalculatesNothing) {
  TClienteWeb ana = Ana();
  const struct {
    const char* empresa;
    const char* periodo;
    json itens;
    const char* item;
  } casos[] = {
      {"1", "2", {{"CodigoGrupoProc", "1"}, {"Empresas", "1"}}, "Empresas"},  // a value in a disabled item
      {"1", "2", {{"Estabs", "1"}, {"Funcs", "1"}}, "Estabs"},     // the last typed disables the first
      {"1", "2", {{"CodigoGrupoProc", "77"}}, "CodigoGrupoProc"},  // a group without companies
      {"2", "8", {{"Empresas", "1"}}, "Empresas"},                 // another company's period
      {"1", "2", {{"Empresas", "987654"}}, "Empresas"},            // typed codes that name nothing
      {"1", "2", {{"Funcs", "999"}}, "Funcs"},
      {"1", "2", {{"CodigoPerCalculo", "5"}}, "CodigoPerCalculo"},  // an item the screen always disables
      {"1", "2", {{"CodigoPerCalculo", ""}}, "CodigoPerCalculo"},   // emptied
      // Always disabled and no selection's: the run reads them from the period.
      {"1", "2", {{"Compet", "07/2025"}}, "Compet"},
      {"1", "2", {{"DataInicial", "01/07/2025"}, {"DataFinal", "31/07/2025"}}, "DataFinal"},  // in name order
      {"1", "2", {{"DataPgto", "05/01/2026"}}, "DataPgto"},
  };
  const std::string antes = Calculados();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.itens.dump());
    std::string linha = "run TnmoxDPCalculo --db '" + servidor_->Banco() + "' --out '" +
                        (pasta_ / "cli").string() + "' --yes --selecao CodigoEmpresa=" + c.empresa +
                        " --selecao CodigoPerCalculo=" + c.periodo;
    for (auto it = c.itens.begin(); it != c.itens.end(); ++it)
      linha += " '" + it.key() + "=" + it.value().get<std::string>() + "'";
    std::string saida;
    ASSERT_EQ(TServidorWeb::Folha(linha, &saida), 2) << saida;
    const std::string prefixo = "Parâmetro " + std::string(c.item) + ": ";
    const auto i = saida.find(prefixo);
    ASSERT_NE(i, std::string::npos) << saida;
    const std::string recusa = saida.substr(i + prefixo.size(), saida.find('\n', i) - i - prefixo.size());
    const auto r = ana.Pedir(
        "POST", "/api/execucoes",
        json{{"tela", "TnmoxDPCalculo"}, {"selecao", Selecao(c.empresa, c.periodo)}, {"itens", c.itens}}
            .dump());
    EXPECT_EQ(r.status, 422) << r.corpo;
    EXPECT_EQ(r.Json().value("item", ""), c.item) << r.corpo;
    EXPECT_EQ(r.Json().value("erro", ""), recusa) << r.corpo;
  }
  EXPECT_EQ(Calculados(), antes);
}

// A period typed into the entry screen's item, which the screen keeps to
// the selection's, is refused naming it, and nothing is entered; without
// it the entry goes to the selection's period.
TEST_F(ConferenciasWeb, AnItemTheScreenAlwaysDisablesTakesNoValueThroughTheApi) {
  TClienteWeb ana = Ana();
  const auto lancados = [&] {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    auto ds = pl::ExecutarSQL(
        "select CODIGOPERCALCULO, count(*) from EVENTOVARIAVEL where CODIGOEMPRESA = 1 and CODIGOEVENTO = 40 "
        "group by CODIGOPERCALCULO order by 1");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + " ";
    pl::FecharConexao();
    return r;
  };
  const std::string antes = lancados();
  json corpo = {
      {"tela", "TnmoxDPEventoVarMultiplo"},
      {"selecao", Selecao("1", "2")},
      {"itens",
       {{"Tipo", "1"}, {"Eventos", "40"}, {"ValorRef", "5"}, {"Funcs", "1"}, {"CodigoPerCalculo", "5"}}}};
  const auto r = ana.Pedir("POST", "/api/execucoes", corpo.dump());
  EXPECT_EQ(r.status, 422) << r.corpo;
  EXPECT_EQ(r.Json().value("item", ""), "CodigoPerCalculo") << r.corpo;
  EXPECT_EQ(
      r.Json().value("erro", ""),
      "Período de Cálculo: o valor \"5\" não pode ser informado: o item fica desabilitado nesta tela, com o "
      "valor da seleção (2).")
      << r.corpo;
  EXPECT_EQ(lancados(), antes);
  corpo["itens"].erase("CodigoPerCalculo");
  const json e = Rodar(ana, corpo);
  EXPECT_EQ(e["estado"], "concluida") << e.dump();
  EXPECT_EQ(e["periodo"], 2) << e.dump();
  EXPECT_NE(lancados(), antes);
  EXPECT_NE(lancados().find("2:"), std::string::npos) << lancados();
}

// The panel's evaluation disables what the screen disables, so the page
// neither shows nor sends a value the run would refuse.
TEST_F(ConferenciasWeb, ThePanelDisablesWhatTheScreenDisables) {
  TClienteWeb ana = Ana();
  const struct {
    json itens;
    const char* desabilitado;
  } casos[] = {
      {{{"CodigoGrupoProc", "1"}, {"Empresas", "1"}}, "Empresas"},
      {{{"Estabs", "1"}}, "Funcs"},
      {{{"Funcs", "1"}}, "Estabs"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.itens.dump());
    const auto r = ana.Pedir("POST", "/api/telas/TnmoxDPCalculo/avaliar",
                             json{{"selecao", Selecao("1", "2")}, {"itens", c.itens}}.dump());
    ASSERT_EQ(r.status, 200) << r.corpo;
    bool achou = false;
    const json avaliacao = r.Json();
    for (const json& i : avaliacao["itens"])
      if (i["alias"] == c.desabilitado) {
        achou = true;
        EXPECT_FALSE(i["habilitado"].get<bool>()) << i.dump();
      }
    EXPECT_TRUE(achou) << r.corpo.substr(0, 400);
  }
}

// A screen is drawn, evaluated and looked up with the selection the
// request gives (the page's own, which another tab may have changed in
// the session since); without one, the session's.
TEST_F(ConferenciasWeb, AScreenIsDrawnWithTheSelectionTheRequestGives) {
  TClienteWeb ana = Ana();
  ASSERT_EQ(ana.Pedir("POST", "/api/selecao", Selecao("1", "2").dump()).status, 200);
  auto valores = [](const teste::TRespostaHttp& r, const char* campo, const char* valor) {
    std::map<std::string, std::string> m;
    const json j = r.Json();
    for (const json& i : j.value(campo, json::array())) m[i.value("alias", "")] = i.value(valor, "");
    return m;
  };
  auto doPainel = valores(ana.Pedir("GET", "/api/telas/TnmoxDPCalculo"), "items", "value");
  EXPECT_EQ(doPainel["CodigoEmpresa"], "1");
  EXPECT_EQ(doPainel["CodigoPerCalculo"], "2");
  doPainel = valores(
      ana.Pedir("GET", "/api/telas/TnmoxDPCalculo?selecao.CodigoEmpresa=2&selecao.CodigoPerCalculo=8"),
      "items", "value");
  EXPECT_EQ(doPainel["CodigoEmpresa"], "2");
  EXPECT_EQ(doPainel["CodigoPerCalculo"], "8");
  const auto avaliado = ana.Pedir("POST", "/api/telas/TnmoxDPCalculo/avaliar",
                                  json{{"selecao", Selecao("2", "8")}, {"itens", json::object()}}.dump());
  EXPECT_EQ(valores(avaliado, "itens", "valor")["CodigoPerCalculo"], "8") << avaliado.corpo.substr(0, 300);
  // A selection that is no code is refused, not taken for none.
  const auto errada = ana.Pedir("GET", "/api/telas/TnmoxDPCalculo?selecao.CodigoEmpresa=1%3B2");
  EXPECT_EQ(errada.status, 422) << errada.corpo;
  EXPECT_EQ(ana.Pedir("GET", "/api/menu?selecao.CodigoEmpresa=x").status, 422);
  EXPECT_EQ(ana.Pedir("GET", "/api/menu?selecao.CodigoEmpresa=2&selecao.CodigoPerCalculo=8").status, 200);
}

// The regular files of the run's folder, hidden ones too.
std::vector<std::string> NaPasta(const fs::path& pasta) {
  std::vector<std::string> r;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec))
    if (it->is_regular_file()) r.push_back(it->path().lexically_relative(pasta).generic_string());
  return r;
}

// A bank file waiting on the question of a period exported before is not
// the run's yet: neither listed nor served (answered "Não", it and its
// number are thrown away); the question names the earlier file (here the
// command line's, out of the server's temporary folder) by its name, never
// by the server's path.
TEST_F(ConferenciasWeb, ABankFileWaitingOnItsQuestionIsNeitherListedNorServed) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string antes = tmp ? tmp : "";
  fs::create_directories(pasta_ / "tmp-do-servidor");
  ::setenv("TMPDIR", (pasta_ / "tmp-do-servidor").c_str(), 1);
  Reiniciar();
  if (tmp)
    ::setenv("TMPDIR", antes.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  TClienteWeb ana = Ana();
  ASSERT_EQ(Calcular(ana)["estado"], "concluida");
  const fs::path cli = pasta_ / "cli";
  std::string linha = "run TnmoxDPExportSal --db '" + servidor_->Banco() + "' --out '" + cli.string() +
                      "' --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 PastaArq='" + cli.string() +
                      "'";
  const json itens = teste::ExportacaoDeSalarios()["itens"];
  for (auto it = itens.begin(); it != itens.end(); ++it)
    linha += " '" + it.key() + "=" + it.value().get<std::string>() + "'";
  std::string saida;
  ASSERT_EQ(TServidorWeb::Folha(linha, &saida), 0) << saida;
  json e = Rodar(ana, teste::ExportacaoDeSalarios(), "aguardando_resposta");
  ASSERT_EQ(e["estado"], "aguardando_resposta") << e.dump();
  const std::string id = e["id"];
  const std::string texto = e["pergunta"]["texto"];
  EXPECT_NE(texto.find("já foi exportado"), std::string::npos) << texto;
  EXPECT_NE(texto.find("(BB0001.0001)"), std::string::npos) << texto;
  EXPECT_EQ(texto.find(pasta_.string()), std::string::npos) << texto;
  EXPECT_EQ(texto.find("/cli/"), std::string::npos) << texto;
  // The file is there, under its temporary name, and nothing offers it.
  std::string temporario;
  for (const std::string& n : NaPasta(pasta_ / "out" / "web" / id / "saida"))
    if (n.find("BB0001.") != std::string::npos) temporario = n;
  ASSERT_FALSE(temporario.empty()) << "the export waits with its file written";
  EXPECT_EQ(e["arquivos"], json::array()) << e.dump();
  for (const json& x : Lista(ana)) {
    if (x["id"] == id) {
      EXPECT_EQ(x["arquivos"], json::array()) << x.dump();
    }
  }
  // ".BB0001.0002.xxxxxx": the name it would be published by, "BB0001.0002".
  const std::string oculto = fs::path(temporario).filename().string();
  const std::string publicado = oculto.substr(1, oculto.rfind('.') - 1);
  // A file under its own name is not the run's either before the run ends
  // (what the run writes may still be withdrawn).
  const fs::path rascunho = pasta_ / "out" / "web" / id / "saida" / "rascunho.txt";
  std::ofstream(rascunho) << "ainda não\n";
  EXPECT_EQ(ana.Pedir("GET", "/api/execucoes/" + id).Json()["arquivos"], json::array());
  for (const std::string& nome : {temporario, publicado, std::string("rascunho.txt")}) {
    const auto d = ana.Pedir("GET", "/api/execucoes/" + id + "/arquivos/" + nome);
    EXPECT_EQ(d.status, 404) << nome << ": " << d.corpo.substr(0, 200);
  }
  fs::remove(rascunho);
  ASSERT_EQ(ana.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Não"})").status, 200);
  e = ana.Esperar(id);
  EXPECT_EQ(e["estado"], "falhou") << e.dump();
  EXPECT_NE(e["mensagem"].get<std::string>().find("Nenhum arquivo foi gravado"), std::string::npos)
      << e.dump();
  EXPECT_EQ(e["arquivos"], json::array()) << e.dump();
  EXPECT_EQ(e.dump().find(pasta_.string()), std::string::npos) << e.dump();
}

// A run's row, files and package are named by what it did, on both
// databases: the companies it calculated (not the panel's "Empresa" typed
// beside them, nor a code that names no company; a group's), and the
// month of a screen whose competence is typed (no period of the selection).
class ConferenciasWebBanco : public ConferenciasWeb, public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  void SetUp() override {
    const std::optional<std::string> banco = teste::BancoDemo(GetParam(), banco_);
    if (!banco) GTEST_SKIP() << "FOLHA_PG não definido";
    std::string molde = (fs::temp_directory_path() / "folha-web-conf-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    servidor_ = std::make_unique<TServidorWeb>(pasta_.string(), std::string(), *banco);
  }
  void TearDown() override {
    ConferenciasWeb::TearDown();
    banco_.reset();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

TEST_P(ConferenciasWebBanco, ARunIsNamedByWhatItDid) {
  TClienteWeb ana = Ana();
  const struct {
    json itens;
    json empresas;
    const char* pacote;
  } calculos[] = {
      {{{"CodigoEmpresa", "2"}, {"Empresas", "1"}}, {1}, "Cálculo - empresa 1 - 06-2025.zip"},
      {{{"Empresas", "1;99"}}, {1}, "Cálculo - empresa 1 - 06-2025.zip"},
      {{{"CodigoGrupoProc", "1"}}, {1, 2}, "Cálculo - empresas 1 e 2 - 06-2025.zip"},
  };
  for (const auto& c : calculos) {
    SCOPED_TRACE(c.itens.dump());
    const json e = Calcular(ana, c.itens);
    ASSERT_EQ(e["estado"], "concluida") << e.dump();
    EXPECT_EQ(e["empresas"], c.empresas) << e.dump();
    EXPECT_EQ(e["pacote"], c.pacote) << e.dump();
  }
  const json apuracao = Rodar(ana, {{"tela", "TnDPGerarImpostoFederal"},
                                    {"selecao", Selecao("1", "2")},
                                    {"itens", {{"pCodigoEmpresa", "1"}, {"pCompet", "07/2025"}}}});
  EXPECT_EQ(apuracao["competencia"], "07/2025") << apuracao.dump();
  EXPECT_EQ(apuracao["periodo"], nullptr) << apuracao.dump();
  EXPECT_NE(apuracao["pacote"].get<std::string>().find(" - empresa 1 - 07-2025.zip"), std::string::npos)
      << apuracao.dump();
  for (const json& x : Lista(ana))
    if (x["id"] == apuracao["id"]) {
      EXPECT_EQ(x["competencia"], "07/2025") << x.dump();
      EXPECT_EQ(x["periodo"], nullptr) << x.dump();
    }
  // A server started again names it the same.
  Reiniciar();
  TClienteWeb outra = Ana();
  const json depois = outra.Pedir("GET", "/api/execucoes/" + apuracao["id"].get<std::string>()).Json();
  EXPECT_EQ(depois["pacote"], apuracao["pacote"]) << depois.dump();
}

INSTANTIATE_TEST_SUITE_P(Firebird, ConferenciasWebBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ConferenciasWebBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

// A selection missing is said with where to choose it, not in the command
// line's words; a grid's refused cell is named by its row and column,
// never by the file the rows went in.
TEST_F(ConferenciasWeb, RefusalsAreToldInTheClerksWordsBesideWhatTheyAreAbout) {
  TClienteWeb ana = Ana();
  const auto semSelecao = ana.Pedir("POST", "/api/execucoes", R"({"tela":"TnmoxDPCalculo","selecao":{}})");
  EXPECT_EQ(semSelecao.status, 422) << semSelecao.corpo;
  const json s = semSelecao.Json();
  EXPECT_EQ(s["selecao_faltante"], json({"CodigoEmpresa", "CodigoPerCalculo"})) << s.dump();
  EXPECT_EQ(s["erro"],
            "Nada foi executado: a tela \"Cálculo\" precisa da empresa e do período de cálculo da seleção. "
            "Escolha-os na barra de seleção, no alto da página, e clique em \"Confirmar seleção\".")
      << s.dump();

  // A new posting whose reference is no number.
  const json grade = {{"tela", "TnMoxDPLctoEvento"},
                      {"selecao", Selecao("1", "2")},
                      {"itens",
                       {{"pCodigoEmpresa", "1"},
                        {"pCompetIni", "06/2025"},
                        {"pCompetFim", "06/2025"},
                        {"pCodigoFuncContr", "1"}}},
                      {"grades",
                       {{"TnMoxDPLctoEvento",
                         "CodigoFuncContr;Compet;CodigoEvento;BaseEvento;ReferEvento;ValorEvento;Variavel;"
                         "CodigoProfTipoAula\n"
                         "1;01/06/2025;20;0;abc;0;1;0\n"}}},
                      {"botoes", {"Gravar"}}};
  const auto r = ana.Pedir("POST", "/api/execucoes", grade.dump());
  // Told at once, or as the run's end when the run spoke first.
  json recusa = r.Json();
  if (r.status == 201) {
    const json fim = ana.Esperar(recusa["id"]);
    EXPECT_EQ(fim["estado"], "recusada") << fim.dump();
    recusa = fim["recusa_grade"];
    recusa["erro"] = fim["mensagem"];
  } else {
    EXPECT_EQ(r.status, 422) << r.corpo;
  }
  EXPECT_EQ(recusa["grade"], "TnMoxDPLctoEvento") << recusa.dump();
  EXPECT_EQ(recusa["linha"], 1) << recusa.dump();
  EXPECT_EQ(recusa["coluna"], "ReferEvento") << recusa.dump();
  // In the clerk's words: the column by its caption, never its internal
  // name and type.
  EXPECT_EQ(recusa["motivo"], "Valor inválido: \"abc\"") << recusa.dump();
  EXPECT_EQ(recusa["erro"], "Linha 1, coluna \"Referência\": Valor inválido: \"abc\"") << recusa.dump();
}

}  // namespace
