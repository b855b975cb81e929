// The look-ups of the panel's items through the API, on the demo data of
// each database: the rows a look-up screen's query (or a dictionary table)
// gives, read here straight from the database, paged and filtered; the
// screen's own look-up filter; the item's current codes marked; a typed code
// still refused by the screen's checks; login, CSRF and unknown items.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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
using Linhas = std::vector<std::pair<std::string, std::string>>;  // code, description

class PesquisaWeb : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-web-pesquisa-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    const std::optional<std::string> banco = teste::BancoDemo(GetParam(), banco_);
    if (!banco) GTEST_SKIP() << "FOLHA_PG não definido";
    servidor_ = std::make_unique<TServidorWeb>(pasta_.string(), std::string(), *banco);
  }
  void TearDown() override {
    if (HasFailure() && servidor_) std::cerr << "--- web.log ---\n" << servidor_->Log();
    servidor_.reset();
    pl::FecharConexao();
    banco_.reset();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  // Code and description of each row of a query, read here.
  Linhas Consultar(const std::string& sql) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    Linhas r;
    {
      auto ds = pl::ExecutarSQL(sql);
      for (ds->First(); !ds->Eof(); ds->Next()) r.emplace_back(ds->Fields(0)->AsString(), ds->Fields(1)->AsString());
    }
    pl::FecharConexao();
    return r;
  }
  void Executar(const std::string& sql) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    {
      pl::TTransacao t;
      pl::ExecutarSQLDireto(sql);
      t.Commit();
    }
    pl::FecharConexao();
  }

  TClienteWeb Ana() {
    TClienteWeb c(servidor_->Porta());
    EXPECT_EQ(c.Entrar(7, teste::kSenhaAna).status, 200);
    return c;
  }
  static teste::TRespostaHttp Pesquisar(TClienteWeb& c, const std::string& tela, const std::string& item,
                                        const json& corpo = json::object()) {
    return c.Pedir("POST", "/api/telas/" + tela + "/pesquisa/" + item, corpo.dump());
  }
  static Linhas DaResposta(const json& j) {
    Linhas r;
    for (const json& l : j["linhas"]) r.emplace_back(l["chave"].get<std::string>(), l["descricao"].get<std::string>());
    return r;
  }
  static std::vector<std::string> Marcadas(const json& j) {
    std::vector<std::string> r;
    for (const json& l : j["linhas"])
      if (l["marcada"].get<bool>()) r.push_back(l["chave"]);
    return r;
  }

  fs::path pasta_;
  std::unique_ptr<pl::TBancoTeste> banco_;
  std::unique_ptr<TServidorWeb> servidor_;
};

const json kEmpresa1 = {{"CodigoEmpresa", "1"}};

// The event look-up of a single-code item, page by page, equals the event
// look-up screen's rows; the text filter keeps the rows holding every word.
TEST_P(PesquisaWeb, ASingleCodeItemListsItsLookupScreensRowsPageByPage) {
  TClienteWeb c = Ana();
  const Linhas esperadas = Consultar("select CODIGOEVENTO, DESCREVENTO from EVENTO order by CODIGOEVENTO");
  ASSERT_GT(esperadas.size(), 50u) << "the demo's events fill more than one page";
  const auto p1 = Pesquisar(c, "TnMoxDPGerarValorLucro", "pCodigoEvento", {{"limite", 50}});
  ASSERT_EQ(p1.status, 200) << p1.corpo;
  const json j1 = p1.Json();
  EXPECT_EQ(j1["consulta"], "TnMoxDCEvento");
  EXPECT_EQ(j1["chave"], "CODIGOEVENTO");
  EXPECT_EQ(j1["descricao"], "DESCREVENTO");
  EXPECT_EQ(j1["multipla"], false);
  EXPECT_EQ(j1["total"], static_cast<int>(esperadas.size()));
  ASSERT_EQ(j1["linhas"].size(), 50u);
  const auto p2 = Pesquisar(c, "TnMoxDPGerarValorLucro", "pCodigoEvento", {{"inicio", 50}, {"limite", 50}});
  ASSERT_EQ(p2.status, 200) << p2.corpo;
  Linhas todas = DaResposta(j1);
  for (const auto& l : DaResposta(p2.Json())) todas.push_back(l);
  EXPECT_EQ(todas, esperadas);

  Linhas horasExtras;
  for (const auto& l : esperadas)
    if (l.second.find("Horas Extras") != std::string::npos) horasExtras.push_back(l);
  ASSERT_FALSE(horasExtras.empty());
  const auto f = Pesquisar(c, "TnMoxDPGerarValorLucro", "pCodigoEvento", {{"filtro", "EXTRAS horas"}});
  ASSERT_EQ(f.status, 200) << f.corpo;
  EXPECT_EQ(DaResposta(f.Json()), horasExtras);
  EXPECT_EQ(f.Json()["total"], static_cast<int>(horasExtras.size()));
  // The filter is text, never SQL.
  const auto sql = Pesquisar(c, "TnMoxDPGerarValorLucro", "pCodigoEvento", {{"filtro", "' or 1=1 --"}});
  ASSERT_EQ(sql.status, 200) << sql.corpo;
  EXPECT_EQ(sql.Json()["total"], 0);
  EXPECT_EQ(Consultar("select CODIGOEVENTO, DESCREVENTO from EVENTO order by CODIGOEVENTO"), esperadas);
}

// The contracts of a several-codes item: the selected company's contracts in
// force, those of the item's value marked; filters ignore case and accents.
TEST_P(PesquisaWeb, ASeveralCodesItemListsTheCompanysContractsAndMarksItsValue) {
  TClienteWeb c = Ana();
  const Linhas esperadas = Consultar(
      "select T.CODIGOFUNCCONTR, P.NOMEFUNC from FUNCCONTRATO T join FUNCPESSOA P on P.CODIGOFUNCPESSOA = "
      "T.CODIGOFUNCPESSOA where T.CODIGOEMPRESA = 1 and T.DATADEM is null order by T.CODIGOFUNCCONTR");
  ASSERT_GE(esperadas.size(), 4u);
  const auto r =
      Pesquisar(c, "TnmoxDPEventoFixoMultiplo", "Funcs", {{"selecao", kEmpresa1}, {"itens", {{"Funcs", "1;3"}}}});
  ASSERT_EQ(r.status, 200) << r.corpo;
  const json j = r.Json();
  EXPECT_EQ(j["consulta"], "TnMoxDCFuncionario");
  EXPECT_EQ(j["chave"], "CODIGOFUNCCONTR");
  EXPECT_EQ(j["multipla"], true);
  EXPECT_EQ(j["valor"], "1;3");
  EXPECT_EQ(DaResposta(j), esperadas);
  EXPECT_EQ(Marcadas(j), (std::vector<std::string>{"1", "3"}));
  EXPECT_TRUE(j["selecao_faltante"].empty()) << r.corpo;
  // A typed range marks the codes it holds.
  const auto faixa =
      Pesquisar(c, "TnmoxDPEventoFixoMultiplo", "Funcs", {{"selecao", kEmpresa1}, {"itens", {{"Funcs", "2..4;7"}}}});
  ASSERT_EQ(faixa.status, 200) << faixa.corpo;
  EXPECT_EQ(Marcadas(faixa.Json()), (std::vector<std::string>{"2", "3", "4", "7"}));
  // Without a company the look-up says what it lacks.
  const auto sem = Pesquisar(c, "TnmoxDPEventoFixoMultiplo", "Funcs");
  ASSERT_EQ(sem.status, 200) << sem.corpo;
  EXPECT_EQ(sem.Json()["selecao_faltante"], json({"CodigoEmpresa"})) << sem.corpo;
  EXPECT_EQ(sem.Json()["total"], 0);

  const struct {
    const char* filtro;
    std::function<bool(const std::string&)> guarda;  // the names the filter keeps
  } casos[] = {
      {"goncalves", [](const std::string& n) { return n.find("Gonçalves") != std::string::npos; }},
      // both words, in any order and case
      {"CARLOS lima",
       [](const std::string& n) { return n.find("Carlos") != std::string::npos && n.find("Lima") != std::string::npos; }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.filtro);
    Linhas quer;
    std::copy_if(esperadas.begin(), esperadas.end(), std::back_inserter(quer),
                 [&](const auto& l) { return caso.guarda(l.second); });
    ASSERT_FALSE(quer.empty());
    const auto f = Pesquisar(c, "TnmoxDPEventoFixoMultiplo", "Funcs", {{"selecao", kEmpresa1}, {"filtro", caso.filtro}});
    ASSERT_EQ(f.status, 200) << f.corpo;
    EXPECT_EQ(DaResposta(f.Json()), quer);
  }

  // An item whose look-up screen no plug-in registers lists its dictionary
  // table (the companies).
  const auto e = Pesquisar(c, "TnmoxDPEventoFixoMultiplo", "Empresas", {{"itens", {{"Empresas", "2"}}}});
  ASSERT_EQ(e.status, 200) << e.corpo;
  EXPECT_EQ(e.Json()["tabela"], "EMPRESA");
  EXPECT_EQ(e.Json()["consulta"], "");
  EXPECT_EQ(DaResposta(e.Json()), Consultar("select CODIGOEMPRESA, NOMEEMPRESA from EMPRESA order by CODIGOEMPRESA"));
  EXPECT_EQ(Marcadas(e.Json()), (std::vector<std::string>{"2"}));
  // The panel knows which items have a look-up.
  const auto tela = c.Pedir("GET", "/api/telas/TnmoxDPEventoFixoMultiplo");
  ASSERT_EQ(tela.status, 200);
  const json campos = tela.Json();  // kept: a loop over a temporary's member would read freed memory
  for (const json& i : campos["items"]) {
    if (i["alias"] == "Funcs") {
      EXPECT_EQ(i["lookupList"]["multiple"], true);
    } else if (i["alias"] == "Tipo") {
      EXPECT_FALSE(i.contains("lookupList"));
    }
  }
}

// The screen's own look-up filter restricts the rows (contracts calculated
// as teachers only); a code typed in a look-up item is still refused by the
// screen's checks, one picked from the look-up is not.
TEST_P(PesquisaWeb, TheScreensFilterRestrictsTheRowsAndItsChecksStillRefuseAWrongCode) {
  TClienteWeb c = Ana();
  const json corpo = {{"selecao", kEmpresa1}};
  const auto antes = Pesquisar(c, "TnMoxDPDuplicarContrFunc", "CodigoFuncContrOrigem", corpo);
  ASSERT_EQ(antes.status, 200) << antes.corpo;
  EXPECT_EQ(antes.Json()["total"], 0) << antes.corpo;
  Executar("update FUNCCONTRATO set FORMACALCULO = 3 where CODIGOEMPRESA = 1 and CODIGOFUNCCONTR = 4");
  const auto depois = Pesquisar(c, "TnMoxDPDuplicarContrFunc", "CodigoFuncContrOrigem", corpo);
  ASSERT_EQ(depois.status, 200) << depois.corpo;
  EXPECT_EQ(DaResposta(depois.Json()),
            Consultar("select T.CODIGOFUNCCONTR, P.NOMEFUNC from FUNCCONTRATO T join FUNCPESSOA P on "
                      "P.CODIGOFUNCPESSOA = T.CODIGOFUNCPESSOA where T.CODIGOEMPRESA = 1 and T.FORMACALCULO = 3 "
                      "and T.DATADEM is null order by 1"));

  const auto lista = Pesquisar(c, "TnMoxDPExcluirFunc", "CodigoFuncContr", corpo);
  ASSERT_EQ(lista.status, 200) << lista.corpo;
  ASSERT_FALSE(lista.Json()["linhas"].empty());
  EXPECT_EQ(lista.Json()["multipla"], false);
  const std::string escolhido = lista.Json()["linhas"][0]["chave"];
  auto recusas = [&](const std::string& codigo) {
    const auto a = c.Pedir("POST", "/api/telas/TnMoxDPExcluirFunc/avaliar",
                           json{{"selecao", kEmpresa1}, {"itens", {{"CodigoFuncContr", codigo}}}}.dump());
    EXPECT_EQ(a.status, 200) << a.corpo;
    return a.Json()["recusas"];
  };
  const json errado = recusas("99999");
  ASSERT_EQ(errado.size(), 1u) << errado.dump();
  EXPECT_EQ(errado[0]["item"], "CodigoFuncContr");
  EXPECT_EQ(errado[0]["mensagem"], "Contrato não cadastrado.");
  EXPECT_TRUE(recusas(escolhido).empty());
}

// The events item of the two bulk entry screens has the events' look-up:
// every event with its name, the codes of a typed range ("a-b" as well as
// "a..b") marked.
TEST_P(PesquisaWeb, TheEventsItemOfTheBulkEntryScreensListsTheEventsAndMarksARange) {
  TClienteWeb c = Ana();
  const Linhas esperadas = Consultar("select CODIGOEVENTO, DESCREVENTO from EVENTO order by CODIGOEVENTO");
  for (const char* tela : {"TnmoxDPEventoVarMultiplo", "TnMoxDPEventoFixoMultiplo"}) {
    for (const auto& [valor, marcadas] :
         {std::pair{"20-21", std::vector<std::string>{"20", "21"}},
          std::pair{"1..3;30", std::vector<std::string>{"1", "2", "3", "30"}}}) {
      SCOPED_TRACE(std::string(tela) + " " + valor);
      const auto r = Pesquisar(c, tela, "Eventos",
                               {{"selecao", kEmpresa1}, {"itens", {{"Eventos", valor}}}, {"limite", 500}});
      ASSERT_EQ(r.status, 200) << r.corpo;
      const json j = r.Json();
      EXPECT_EQ(j["consulta"], "TnMoxDCEvento");
      EXPECT_EQ(j["multipla"], true);
      EXPECT_EQ(DaResposta(j), esperadas);
      EXPECT_EQ(Marcadas(j), marcadas);
    }
  }
}

// A screen whose grid has an event column (the previous periods' postings)
// carries the hour events and every event's reference kind, as the
// database has them, for the rows' hours.
TEST_P(PesquisaWeb, AGridWithAnEventColumnCarriesTheEventsReferenceKinds) {
  TClienteWeb c = Ana();
  const auto r = c.Pedir("GET", "/api/telas/TnMoxDPLctoEvento");
  ASSERT_EQ(r.status, 200) << r.corpo;
  const json j = r.Json();
  json horas = json::array(), referencias = json::object();
  for (const auto& [codigo, tipo] :
       Consultar("select CODIGOEVENTO, REFEREVENTO from EVENTO order by CODIGOEVENTO")) {
    if (tipo == "1" || tipo == "6") horas.push_back(std::stoi(codigo));
    referencias[codigo] = std::stoi(tipo);
  }
  ASSERT_GT(horas.size(), 2u);
  EXPECT_EQ(j["eventosHora"], horas);
  EXPECT_EQ(j["eventosReferencia"], referencias);
  EXPECT_FALSE(c.Pedir("GET", "/api/telas/TnTstWebPergunta").Json().contains("eventosReferencia"));
}

// The calculation's filters of establishments, organogram classifications
// and employees have their look-ups in the web (the command line's items
// name no look-up for the first two), of the selected company's rows.
TEST_P(PesquisaWeb, TheCalculationsFiltersListTheSelectedCompanysEstablishmentsOrgansAndContracts) {
  TClienteWeb c = Ana();
  const json selecao = {{"CodigoEmpresa", "2"}, {"CodigoPerCalculo", "1"}};
  const struct {
    const char* item;
    const char* sql;
  } casos[] = {
      {"Estabs", "select CODIGOESTAB, NOMEESTAB from ESTAB where CODIGOEMPRESA = 2 order by 1"},
      {"Organs", "select CLASSIFORGAN, DESCRORGAN from ORGANOGRAMA where CODIGOEMPRESA = 2 order by 1"},
      {"Funcs",
       "select T.CODIGOFUNCCONTR, P.NOMEFUNC from FUNCCONTRATO T join FUNCPESSOA P on P.CODIGOFUNCPESSOA = "
       "T.CODIGOFUNCPESSOA where T.CODIGOEMPRESA = 2 and T.DATADEM is null order by T.CODIGOFUNCCONTR"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.item);
    const Linhas esperadas = Consultar(caso.sql);
    ASSERT_FALSE(esperadas.empty());
    const auto r = Pesquisar(c, "TnmoxDPCalculo", caso.item, {{"selecao", selecao}});
    ASSERT_EQ(r.status, 200) << r.corpo;
    EXPECT_EQ(r.Json()["multipla"], true);
    EXPECT_EQ(DaResposta(r.Json()), esperadas);
  }
  // The panel offers the look-ups; the command line's items keep their
  // types and kinds of value.
  const auto tela = c.Pedir("GET", "/api/telas/TnmoxDPCalculo");
  ASSERT_EQ(tela.status, 200) << tela.corpo;
  std::string saida;
  ASSERT_EQ(TServidorWeb::Folha("params TnmoxDPCalculo --json --db '" + servidor_->Banco() + "'", &saida), 0)
      << saida;
  const json web = tela.Json(), linha = json::parse(saida);
  auto item = [](const json& t, const std::string& alias) {
    for (const json& i : t["items"])
      if (i["alias"] == alias) return i;
    ADD_FAILURE() << alias;
    return json::object();
  };
  const struct {
    const char* alias;
    const char* web;
    const char* linha;
    bool pesquisaLinha;
  } itens[] = {{"Estabs", "DICCODIGOESTABS", "CODIGOESTAB", false},
               {"Organs", "DICCLASSIFORGANS", "CLASSIFORGAN", false},
               {"Funcs", "DICCODIGOFUNCS", "CODIGOFUNCCONTR", true}};
  for (const auto& i : itens) {
    SCOPED_TRACE(i.alias);
    const json w = item(web, i.alias), l = item(linha, i.alias);
    EXPECT_EQ(w["dictionary"], i.web);
    EXPECT_EQ(w["lookupList"]["multiple"], true);
    EXPECT_EQ(l["dictionary"], i.linha);
    EXPECT_EQ(l.contains("lookupList"), i.pesquisaLinha);
    EXPECT_EQ(w["type"], l["type"]);
    EXPECT_TRUE(w["enabled"].get<bool>());
  }
}

// The contract and event columns of the previous periods' postings have
// their look-ups (the contracts of the selected company, the events); a
// code asks for its own row alone, never for the rows that merely hold its
// digits, as the name shown beside a typed code needs.
TEST_P(PesquisaWeb, AGridColumnsLookupListsItsRowsAndACodeAsksForItsRowAlone) {
  TClienteWeb c = Ana();
  const auto tela = c.Pedir("GET", "/api/telas/TnMoxDPLctoEvento");
  ASSERT_EQ(tela.status, 200) << tela.corpo;
  const json t = tela.Json();
  std::vector<std::string> comPesquisa;
  for (const json& col : t["grids"][0]["columns"])
    if (col.contains("lookupList")) comPesquisa.push_back(col["name"]);
  EXPECT_EQ(comPesquisa, (std::vector<std::string>{"CodigoFuncContr", "CodigoEvento", "CodigoProfTipoAula"}));
  // The headers: the screen's labels, else the dictionary type's caption.
  std::map<std::string, std::string> rotulos;
  for (const json& col : t["grids"][0]["columns"])
    if (col.contains("caption")) rotulos[col["name"]] = col["caption"];
  for (const auto& [coluna, rotulo] :
       {std::pair{"CodigoFuncContr", "Contrato"}, std::pair{"CodigoEvento", "Evento"},
        std::pair{"ReferEvento", "Referência"}, std::pair{"ValorEvento", "Valor"},
        std::pair{"CodigoPerCalculo", "Período de Cálculo"}, std::pair{"CodigoEmpresa", "Empresa"},
        std::pair{"CodigoProfTipoAulaOld", "Tipo Aula Carregado"},
        std::pair{"ImportacaoGravar", "Gravar na Importação"}})
    EXPECT_EQ(rotulos[coluna], rotulo) << coluna;
  EXPECT_EQ(rotulos.count("Status"), 0u);
  const std::string grade = t["grids"][0]["name"];

  const Linhas eventos = Consultar("select CODIGOEVENTO, DESCREVENTO from EVENTO order by CODIGOEVENTO");
  const auto todos = Pesquisar(c, "TnMoxDPLctoEvento", "CodigoEvento", {{"grade", grade}, {"limite", 500}});
  ASSERT_EQ(todos.status, 200) << todos.corpo;
  // The look-up's key column is captioned, not named by its column.
  EXPECT_EQ(todos.Json()["colunas"][0], json({{"nome", "CODIGOEVENTO"}, {"titulo", "Código"}}))
      << todos.corpo;
  EXPECT_EQ(todos.Json()["consulta"], "TnMoxDCEvento");
  EXPECT_EQ(todos.Json()["multipla"], false);
  EXPECT_EQ(DaResposta(todos.Json()), eventos);
  const auto vinte = std::find_if(eventos.begin(), eventos.end(), [](const auto& l) { return l.first == "20"; });
  ASSERT_NE(vinte, eventos.end());
  // The word filter "2" keeps every row holding a 2; the code, only event 2.
  const auto filtro = Pesquisar(c, "TnMoxDPLctoEvento", "CodigoEvento", {{"grade", grade}, {"filtro", "2"}});
  ASSERT_GT(filtro.Json()["total"].get<int>(), 1) << filtro.corpo;
  for (const auto& [codigo, quer] : {std::pair{"20", Linhas{*vinte}}, std::pair{"020", Linhas{*vinte}},
                                     std::pair{" 20 ", Linhas{*vinte}}, std::pair{"99999", Linhas{}},
                                     std::pair{"' or 1=1 --", Linhas{}}}) {
    SCOPED_TRACE(codigo);
    const auto r = Pesquisar(c, "TnMoxDPLctoEvento", "CodigoEvento", {{"grade", grade}, {"codigo", codigo}});
    ASSERT_EQ(r.status, 200) << r.corpo;
    EXPECT_EQ(DaResposta(r.Json()), quer);
    EXPECT_EQ(r.Json()["total"], static_cast<int>(quer.size()));
  }
  // The contracts are the selected company's.
  const Linhas contratos = Consultar(
      "select T.CODIGOFUNCCONTR, P.NOMEFUNC from FUNCCONTRATO T join FUNCPESSOA P on P.CODIGOFUNCPESSOA = "
      "T.CODIGOFUNCPESSOA where T.CODIGOEMPRESA = 1 and T.CODIGOFUNCCONTR = 2");
  ASSERT_EQ(contratos.size(), 1u);
  const auto contrato = Pesquisar(c, "TnMoxDPLctoEvento", "CodigoFuncContr",
                                  {{"grade", grade}, {"selecao", kEmpresa1}, {"codigo", "2"}});
  ASSERT_EQ(contrato.status, 200) << contrato.corpo;
  EXPECT_EQ(DaResposta(contrato.Json()), contratos);
  // A panel item asks for one code the same way.
  const auto item = Pesquisar(c, "TnMoxDPGerarValorLucro", "pCodigoEvento", {{"codigo", "20"}});
  ASSERT_EQ(item.status, 200) << item.corpo;
  EXPECT_EQ(DaResposta(item.Json()), Linhas{*vinte});
  // The record sheet's contract (its dictionary type names the contracts'
  // look-up) lists every contract of the selected company.
  const auto ficha = Pesquisar(c, "TnMoxDPFichaRegistro", "pCodigoFuncContr", {{"selecao", kEmpresa1}});
  ASSERT_EQ(ficha.status, 200) << ficha.corpo;
  EXPECT_EQ(ficha.Json()["multipla"], false);
  Linhas daFicha = DaResposta(ficha.Json());
  std::sort(daFicha.begin(), daFicha.end());
  Linhas todosContratos = Consultar(
      "select cast(T.CODIGOFUNCCONTR as varchar(10)), P.NOMEFUNC from FUNCCONTRATO T join FUNCPESSOA P on "
      "P.CODIGOFUNCPESSOA = T.CODIGOFUNCPESSOA where T.CODIGOEMPRESA = 1 order by 1");
  std::sort(todosContratos.begin(), todosContratos.end());
  EXPECT_EQ(daFicha, todosContratos);

  for (const auto& [coluna, corpo] : {std::pair{"Compet", json{{"grade", grade}}},  // no look-up
                                      std::pair{"NaoExiste", json{{"grade", grade}}},
                                      std::pair{"CodigoEvento", json{{"grade", "NaoExiste"}}}}) {
    SCOPED_TRACE(std::string(coluna) + " " + corpo.dump());
    const auto r = Pesquisar(c, "TnMoxDPLctoEvento", coluna, corpo);
    EXPECT_EQ(r.status, 404) << r.corpo;
    EXPECT_TRUE(r.Json().contains("erro")) << r.corpo;
  }
  for (const json& ruim : {json{{"grade", "a:b"}}, json{{"grade", 1}}, json{{"grade", grade}, {"codigo", 20}},
                           json{{"grade", grade}, {"codigo", std::string(51, '1')}},
                           json{{"grade", grade}, {"codigo", "2\n0"}}}) {
    SCOPED_TRACE(ruim.dump());
    EXPECT_EQ(Pesquisar(c, "TnMoxDPLctoEvento", "CodigoEvento", ruim).status, 422);
  }
}

TEST_P(PesquisaWeb, UnknownItemsAndItemsWithoutLookupAre404AndTheCallNeedsLoginAndCsrf) {
  TClienteWeb anonimo(servidor_->Porta());
  EXPECT_EQ(Pesquisar(anonimo, "TnmoxDPEventoFixoMultiplo", "Funcs").status, 401);
  TClienteWeb c = Ana();
  for (const auto& [tela, item] : {std::pair{"TnmoxDPEventoFixoMultiplo", "NaoExiste"},
                                   std::pair{"TnmoxDPEventoFixoMultiplo", "Tipo"},  // an option list
                                   std::pair{"TnNaoExiste", "Funcs"},
                                   std::pair{"TnmoxDPEventoFixoMultiplo", "..%2Fx"}}) {
    SCOPED_TRACE(std::string(tela) + " " + item);
    const auto r = Pesquisar(c, tela, item);
    EXPECT_EQ(r.status, 404) << r.corpo;
    EXPECT_TRUE(r.Json().contains("erro")) << r.corpo;
  }
  const std::string alvo = "/api/telas/TnmoxDPEventoFixoMultiplo/pesquisa/Funcs";
  EXPECT_EQ(c.Pedir("POST", alvo, "{}", false).status, 403);
  TClienteWeb bia(servidor_->Porta());
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  EXPECT_EQ(c.Pedir("POST", alvo, "{}", true, bia.Csrf()).status, 403);
  for (const json& ruim : {json{{"limite", 0}}, json{{"limite", 501}}, json{{"inicio", -1}}, json{{"filtro", 3}},
                           json{{"itens", {{"a b", "1"}}}}, json{{"selecao", {{"CodigoEmpresa", "x"}}}}}) {
    SCOPED_TRACE(ruim.dump());
    EXPECT_EQ(c.Pedir("POST", alvo, ruim.dump()).status, 422);
  }
  EXPECT_EQ(c.Pedir("POST", alvo, "{}").status, 200);
}

INSTANTIATE_TEST_SUITE_P(Firebird, PesquisaWeb, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PesquisaWeb, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
