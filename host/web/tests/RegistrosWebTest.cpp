// What the server keeps of its runs: a result of many notices bounded on
// disk and in each answer, across a restart too; the sheet's removal that
// removes nothing said; a cancelled calculation's kept work told once, and
// a killed server's calculation followed by the next one to its own end
// with the work it kept (both databases); the concluded runs within their
// caps; refused runs listed as refused under the selection they came with;
// an ended run not cancelled.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>

#include <boost/asio.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/web/tests/CasoWeb.h"
#include "host/web/tests/ServidorWeb.h"
#include "platform/core/Base64.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using teste::AguardarCondicao;
using teste::TClienteWeb;
using teste::TServidorWeb;

json Minhas(TClienteWeb& c) { return c.Pedir("GET", "/api/execucoes").Json()["execucoes"]; }

json Achar(const json& lista, const std::string& id) {
  for (const json& e : lista)
    if (e["id"] == id) return e;
  return nullptr;
}

std::size_t Ocorrencias(const std::string& texto, const std::string& trecho) {
  std::size_t n = 0;
  for (std::size_t i = 0; (i = texto.find(trecho, i)) != std::string::npos; i += trecho.size()) ++n;
  return n;
}

// The files under a run's folder, and their bytes.
std::pair<std::uint64_t, std::uint64_t> Tamanho(const fs::path& pasta) {
  std::uint64_t arquivos = 0, bytes = 0;
  for (const auto& f : fs::recursive_directory_iterator(pasta))
    if (f.is_regular_file()) {
      ++arquivos;
      bytes += f.file_size();
    }
  return {arquivos, bytes};
}

class RegistrosWeb : public teste::TCasoWeb {
 protected:
  fs::path PastaDa(const std::string& id) const { return pasta_ / "out" / "web" / id; }
  // `corpo` as sent: its items in their order.
  std::string Rodar(TClienteWeb& c, const nlohmann::ordered_json& corpo) {
    const auto r = c.Pedir("POST", "/api/execucoes", corpo.dump());
    EXPECT_EQ(r.status, 201) << r.corpo;
    return r.Json().value("id", "");
  }
  // A sample screen's run answered "Gravar": it concludes with one file.
  std::string Concluida(TClienteWeb& c, int codigo) {
    const std::string id =
        Rodar(c, {{"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", std::to_string(codigo)}}}});
    EXPECT_EQ(c.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
    EXPECT_EQ(c.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Gravar"})").status, 200);
    EXPECT_EQ(c.Esperar(id)["estado"], "concluida");
    return id;
  }
};

class RegistrosWebBanco : public RegistrosWeb, public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  // The server on the demo of the case's database, with `limites`.
  bool Iniciar(const std::string& limites = {}) {
    const std::optional<std::string> banco = teste::BancoDemo(GetParam(), banco_);
    if (!banco) return false;
    std::string molde = (fs::temp_directory_path() / "folha-web-reg-XXXXXX").string();
    EXPECT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    servidor_ = std::make_unique<TServidorWeb>(pasta_.string(), std::string(), *banco, limites);
    return true;
  }
  void TearDown() override {
    RegistrosWeb::TearDown();
    banco_.reset();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

nlohmann::ordered_json Importacao(const nlohmann::ordered_json& itens, const std::string& planilha = {}) {
  nlohmann::ordered_json i = {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}};
  for (auto it = itens.begin(); it != itens.end(); ++it) i[it.key()] = it.value();
  nlohmann::ordered_json corpo = {{"tela", "TnmoxDPImportacaoEventosVariaveis"},
                                  {"selecao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}}},
                                  {"itens", i}};
  if (!planilha.empty())
    corpo["arquivos"] = {{"planilha.csv", pl::Base64(reinterpret_cast<const unsigned char*>(planilha.data()),
                                                     planilha.size())}};
  return corpo;
}

// A sheet of 2 000 rows: its result keeps, of its 4 003 notices (two a
// row, the duplicate contracts' warning, the import's summary and the
// layout's notice last), the first 50 and the last 5, and one notice in
// place of the 3 948 left out (4 003 - 55); its record on disk is as small,
// and a server started again answers the same. The sheet's removal that
// finds nothing says so, answered "Sim" or "Não".
TEST_P(RegistrosWebBanco, ASheetOfManyRowsLeavesABoundedRecordThatSaysWhatItLeftOut) {
  if (!Iniciar("AvisosPorLista=50")) GTEST_SKIP() << "FOLHA_PG não definido";
  TClienteWeb ana = Ana();
  const auto excluir = Importacao({{"SelecaoProcesso", "2"}, {"Eventos", "20"}});
  for (const auto& [botao, aviso] :
       {std::pair{
            "Sim",
            "Nenhum evento variável importado de planilha do período de cálculo 2 da empresa 1 atende aos "
            "filtros informados: nada foi excluído."},
        std::pair{"Não", "A exclusão dos eventos importados não foi confirmada: nada foi excluído."}}) {
    SCOPED_TRACE(botao);
    const std::string id = Rodar(ana, excluir);
    ASSERT_EQ(ana.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
    ASSERT_EQ(ana.Pedir("POST", "/api/execucoes/" + id + "/resposta", json{{"botao", botao}}.dump()).status,
              200);
    const json e = ana.Esperar(id);
    EXPECT_EQ(e["estado"], "concluida") << e.dump();
    std::vector<std::string> textos;
    std::function<void(const json&)> juntar = [&](const json& avisos) {
      for (const json& a : avisos) {
        textos.push_back(a["texto"]);
        juntar(a["filhos"]);
      }
    };
    juntar(e["avisos"]);
    EXPECT_NE(std::find(textos.begin(), textos.end(), aviso), textos.end()) << e["avisos"].dump();
  }

  std::string planilha = "Contrato;Nome;20\r\n; ;V\r\nContrato;Nome;Valor\r\n";
  for (int i = 0; i < 2000; ++i)
    planilha += std::to_string(1 + i % 3) + ";X;" + std::to_string(10 + i % 7) + ",00\r\n";
  const std::string id = Rodar(ana, Importacao({{"NomeArq", "planilha.csv"}, {"JaLancados", "1"}}, planilha));
  const json e = ana.Esperar(id);
  ASSERT_EQ(e["estado"], "concluida") << e.dump().substr(0, 2000);
  const json& avisos = e["avisos"];
  ASSERT_EQ(avisos.size(), 56u) << avisos.dump().substr(0, 2000);
  EXPECT_EQ(avisos[0]["tipo"], "Aviso");
  EXPECT_EQ(avisos[1]["texto"], "Importação de planilha.csv: 2000 registro(s) importado(s), 0 recusado(s).");
  EXPECT_EQ(avisos[2]["texto"], "1-Registro importado - Incluído");
  EXPECT_EQ(avisos[50]["texto"],
            "… e mais 3.948 avisos (Informação: 3.948), não guardados: de uma lista longa, a interface web "
            "guarda os primeiros avisos, os de erro e de aviso e os últimos.");
  EXPECT_EQ(avisos[54]["texto"], "2000-Registro importado - Linha: 2003");
  EXPECT_EQ(avisos[55]["texto"], "Criado Leiaute Variável para o evento 20");
  // The record on disk: the notices kept, not 4 003 of them (about 600 KB).
  EXPECT_LT(fs::file_size(PastaDa(id) / "resultado.json"), 32u * 1024);
  Reiniciar();
  TClienteWeb outra = Ana();
  EXPECT_EQ(outra.Pedir("GET", "/api/execucoes/" + id).Json()["avisos"], avisos);
}

// A calculation held before its third employee, cancelled by the clerk,
// keeps the two calculated and says it once; held again and its server
// killed, the next server stops it and lists it with what it kept, never
// as cancelled by the clerk, and so does the one after.
TEST_P(RegistrosWebBanco, AKilledServersCalculationIsFollowedToItsEndWithTheWorkItKept) {
  std::string molde = (fs::temp_directory_path() / "folha-web-espera-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path espera = molde;
  ::setenv("FOLHA_TESTE_ESPERA", ("calculo-funcionario-3:" + espera.string()).c_str(), 1);
  const bool iniciou = Iniciar();
  ::unsetenv("FOLHA_TESTE_ESPERA");
  if (!iniciou) {
    fs::remove_all(espera);
    GTEST_SKIP() << "FOLHA_PG não definido";
  }
  const fs::path chegou = espera / "calculo-funcionario-3.chegou",
                 segue = espera / "calculo-funcionario-3.segue";
  // The run let go only once it heard the stop (its signal watcher, a thread
  // of its own, says so on its error output): it then stops where it was held.
  const auto ouviu = [&](const std::string& id) {
    return AguardarCondicao([&] {
      std::ifstream f(pasta_ / "out" / "web" / id / "erros.txt");
      std::stringstream texto;
      texto << f.rdbuf();
      return texto.str().find("SIGTERM") != std::string::npos;
    });
  };
  // The first two employees, calculated, then calculated again.
  std::string mantido =
      "Foram calculados e gravados os resultados completos de 2 funcionários; os demais funcionários não "
      "foram calculados.";
  const nlohmann::ordered_json calculo = {{"tela", "TnmoxDPCalculo"},
                                          {"selecao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}}}};
  {
    TClienteWeb ana = Ana();
    const std::string id = Rodar(ana, calculo);
    ASSERT_TRUE(AguardarCondicao([&] { return fs::exists(chegou); }));
    EXPECT_EQ(ana.Pedir("DELETE", "/api/execucoes/" + id).status, 202);
    ASSERT_TRUE(ouviu(id));
    std::ofstream(segue) << "\n";
    const json e = ana.Esperar(id);
    EXPECT_EQ(e["estado"], "cancelada") << e.dump();
    EXPECT_EQ(e["trabalho_mantido"], mantido) << e.dump();
    EXPECT_EQ(Ocorrencias(e["mensagem"], mantido), 1u) << e["mensagem"];
    // Ended: nothing to cancel.
    const auto de_novo = ana.Pedir("DELETE", "/api/execucoes/" + id);
    EXPECT_EQ(de_novo.status, 409) << de_novo.corpo;
    EXPECT_EQ(de_novo.Json()["erro"],
              "A execução já terminou: não há o que cancelar (ela fica na lista até sair da guarda).");
  }
  fs::remove(chegou);
  fs::remove(segue);
  mantido =
      "Foram recalculados e gravados 2 funcionários; os demais funcionários mantêm os resultados do cálculo "
      "anterior.";
  std::string id;
  {
    TClienteWeb ana = Ana();
    id = Rodar(ana, calculo);
    ASSERT_TRUE(AguardarCondicao([&] { return fs::exists(chegou); }));
  }
  ASSERT_EQ(::kill(servidor_->Pid(), SIGKILL), 0);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    Reiniciar();
    // The run held still goes: it hears the stop once it moves on.
    if (vez == 0) {
      ASSERT_TRUE(ouviu(id));
      std::ofstream(segue) << "\n";
    }
    TClienteWeb ana = Ana();
    const json e = ana.Esperar(id);
    EXPECT_EQ(e["estado"], "cancelada") << e.dump();
    EXPECT_EQ(e["codigo_saida"], 3) << e.dump();
    EXPECT_EQ(e["trabalho_mantido"], mantido) << e.dump();
    const std::string mensagem = e["mensagem"];
    EXPECT_EQ(
        mensagem.rfind("O servidor parou durante a execução e não acompanhou o seu fim: ao reiniciar, ele "
                       "a interrompeu, como com Ctrl+C.",
                       0),
        0u)
        << mensagem;
    EXPECT_EQ(Ocorrencias(mensagem, mantido), 1u) << mensagem;
    EXPECT_EQ(mensagem.find("pelo usuário"), std::string::npos) << mensagem;
    EXPECT_EQ(Achar(Minhas(ana), id)["mensagem"], mensagem);
  }
  fs::remove_all(espera);
}

// The server's children (their parent process is `pid`).
std::vector<int> Filhos(int pid) {
  std::vector<int> r;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string nome = e.path().filename().string();
    if (nome.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream f(e.path() / "stat");
    std::string linha;
    std::getline(f, linha);
    const auto fecha = linha.rfind(')');
    if (fecha == std::string::npos) continue;
    std::istringstream resto(linha.substr(fecha + 2));
    char estado;
    int pai = 0;
    resto >> estado >> pai;
    if (pai == pid) r.push_back(std::stoi(nome));
  }
  return r;
}

// 5 000 variable entries of contract 1 in period 2, a consultation past
// the bytes the server reads whole (4 KB here): the rows are written as
// they are read, in chunks, and are the command line's, in JSON and CSV.
// A client that stops reading holds the user's one place for look-ups
// while its answer waits on it (another consultation is refused); once it
// goes, the consultation's child is ended and the place given back.
TEST_P(RegistrosWebBanco, AConsultationOfManyRowsIsWrittenAsItsRowsAreRead) {
  if (!Iniciar("BytesConsultaInteira=4096,FilhosPorUsuario=1")) GTEST_SKIP() << "FOLHA_PG não definido";
  pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
  {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "VALOREVENTO, REFEREVENTO, ORIGEMDADO) SELECT 1, 1, 2, 20, 1000 + ROW_NUMBER() OVER (ORDER BY "
        "A.CODIGOEVENTO, B.CODIGOEVENTO, C.CODIGOEVENTO), 1.5, 0, 2 FROM EVENTO A CROSS JOIN EVENTO B CROSS "
        "JOIN EVENTO C FETCH FIRST 5000 ROWS ONLY");
    t.Commit();
  }
  pl::FecharConexao();
  const std::string consulta =
      "/api/consultas/EventoVariavel01?CODIGOEMPRESA=1&CODIGOFUNCCONTR=1&CODIGOPERCALC=2";
  std::string banco = "'";
  for (char c : servidor_->Banco()) banco += c == '\'' ? std::string("'\\''") : std::string(1, c);
  const std::string cli =
      "consulta EventoVariavel01 --db " + banco + "'" +
      " -p CODIGOEMPRESA=1 -p CODIGOFUNCCONTR=1 -p CODIGOPERCALC=2 2>/dev/null --formato ";
  TClienteWeb ana = Ana();
  {
    auto web = ana.Pedir("GET", consulta);
    ASSERT_EQ(web.status, 200) << web.corpo.substr(0, 500);
    EXPECT_EQ(web.cabecalhos["transfer-encoding"], "chunked");
    std::string saida;
    ASSERT_EQ(TServidorWeb::Folha(cli + "json", &saida), 0);
    const json linhasCli = json::parse(saida);
    const json j = web.Json();
    ASSERT_GE(linhasCli.size(), 5000u);
    ASSERT_EQ(j["linhas"].size(), linhasCli.size());
    const json colunas = j["colunas"];
    ASSERT_EQ(colunas.size(), linhasCli[0].size());
    for (std::size_t i = 0; i < linhasCli.size(); i += 997)
      for (std::size_t k = 0; k < colunas.size(); ++k)
        EXPECT_EQ(j["linhas"][i][k], linhasCli[i][colunas[k].get<std::string>()]) << i << " " << colunas[k];
    EXPECT_EQ(j["tipos"][std::find(colunas.begin(), colunas.end(), "VALOREVENTO") - colunas.begin()],
              "decimal");
    auto csv = ana.Pedir("GET", consulta + "&formato=csv");
    ASSERT_EQ(csv.status, 200);
    EXPECT_EQ(csv.cabecalhos["transfer-encoding"], "chunked");
    ASSERT_EQ(TServidorWeb::Folha(cli + "csv", &saida), 0);
    EXPECT_EQ(csv.corpo, saida);
  }
  // A client that takes the answer's start and no more.
  boost::asio::io_context ioc;
  auto lento = std::make_unique<boost::asio::ip::tcp::socket>(ioc);
  lento->open(boost::asio::ip::tcp::v4());
  const int minimo = 1;
  ::setsockopt(lento->native_handle(), SOL_SOCKET, SO_RCVBUF, &minimo, sizeof minimo);
  lento->connect(
      {boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(servidor_->Porta())});
  const std::string pedido = "GET " + consulta +
                             " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(servidor_->Porta()) +
                             "\r\nCookie: " + ana.Cookie() + "\r\nX-CSRF-Token: " + ana.Csrf() + "\r\n\r\n";
  boost::asio::write(*lento, boost::asio::buffer(pedido));
  char inicio[512];
  const std::size_t lidos = lento->read_some(boost::asio::buffer(inicio));
  EXPECT_EQ(std::string(inicio, lidos).rfind("HTTP/1.1 200", 0), 0u) << std::string(inicio, lidos);
  const std::string pequena = "/api/consultas/ResultadoFolhaDemo01?CODIGOEMPRESA=1&CODIGOPERCALCULO=2";
  const auto recusada = ana.Pedir("GET", pequena);
  EXPECT_EQ(recusada.status, 429) << recusada.corpo.substr(0, 300);
  EXPECT_EQ(Filhos(servidor_->Pid()).size(), 1u);
  lento.reset();
  EXPECT_TRUE(AguardarCondicao([&] { return Filhos(servidor_->Pid()).empty(); }));
  const auto depois = ana.Pedir("GET", pequena);
  EXPECT_EQ(depois.status, 200) << depois.corpo.substr(0, 300);
}

INSTANTIATE_TEST_SUITE_P(Firebird, RegistrosWebBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RegistrosWebBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

// The concluded runs a user keeps, by count, files and bytes, and those of
// all: past a cap the oldest concluded go with their folders, as the runs
// conclude and at a server's start; the newest stays, another user's too.
TEST_F(RegistrosWeb, ConcludedRunsAreKeptWithinTheirCapsTheOldestGoingFirst) {
  Iniciar("folha-web-reg-", "ConcluidasPorUsuario=2");
  TClienteWeb ana = Ana();
  TClienteWeb bia(servidor_->Porta());
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  const std::string daBia = Concluida(bia, 40);
  std::vector<std::string> ids;
  for (int codigo : {41, 42, 43}) ids.push_back(Concluida(ana, codigo));
  auto guardadas = [&](TClienteWeb& c) {
    std::set<std::string> r;
    for (const json& e : Minhas(c)) r.insert(e["id"].get<std::string>());
    return r;
  };
  // As the third concluded: the first went.
  EXPECT_TRUE(AguardarCondicao([&] {
    return guardadas(ana) == std::set<std::string>{ids[1], ids[2]};
  })) << Minhas(ana).dump();
  EXPECT_FALSE(fs::exists(PastaDa(ids[0])));
  EXPECT_EQ(guardadas(bia), std::set<std::string>{daBia});
  EXPECT_EQ(ana.Pedir("GET", "/api/execucoes/" + ids[0] + "/arquivos/codigo41.txt").status, 404);

  // A server started with smaller caps keeps the newest within them. Each
  // run's folder: its record, result, errors and file.
  const auto [arquivos, bytes] = Tamanho(PastaDa(ids[2]));
  for (const std::string& cap :
       {"ArquivosConcluidosPorUsuario=" + std::to_string(arquivos + 1),
        "BytesConcluidosPorUsuario=" + std::to_string(bytes + 1), std::string("Concluidas=1")}) {
    SCOPED_TRACE(cap);
    const std::string nova = Concluida(ana, 44);
    Reiniciar(cap);
    TClienteWeb outra = Ana();
    EXPECT_EQ(guardadas(outra), std::set<std::string>{nova}) << Minhas(outra).dump();
    EXPECT_TRUE(fs::exists(PastaDa(nova)));
    ana = std::move(outra);
  }
  // Of all users, the newest alone: Bia's went too.
  TClienteWeb bia2(servidor_->Porta());
  ASSERT_EQ(bia2.Entrar(9, teste::kSenhaBia).status, 200);
  EXPECT_EQ(guardadas(bia2), std::set<std::string>{}) << Minhas(bia2).dump();
}

// A run refused at its start is listed as refused, under the selection it
// came with (not the period it was refused for), and the log says so.
TEST_F(RegistrosWeb, ARefusedRunIsListedAsRefusedUnderItsSelection) {
  Iniciar("folha-web-reg-");
  TClienteWeb ana = Ana();
  const auto r = ana.Pedir("POST", "/api/execucoes",
                           json{{"tela", "TnmoxDPCalculo"},
                                {"selecao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}}},
                                {"itens", {{"CodigoPerCalculo", "5"}}}}
                               .dump());
  ASSERT_EQ(r.status, 422) << r.corpo;
  const std::string id = r.Json()["id"];
  const json e = Achar(Minhas(ana), id);
  EXPECT_EQ(e["estado"], "recusada") << e.dump();
  EXPECT_EQ(e["periodo"], 2) << e.dump();
  EXPECT_EQ(e["competencia"], "06/2025") << e.dump();
  EXPECT_EQ(e["mensagem"], r.Json()["erro"]) << e.dump();
  const std::string log = servidor_->Log();
  EXPECT_NE(log.find("web: execução " + id + " do usuário 7 (TnmoxDPCalculo) recusada ao iniciar"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("executa TnmoxDPCalculo"), std::string::npos) << log;
  EXPECT_EQ(ana.Pedir("DELETE", "/api/execucoes/" + id).status, 409);
}

}  // namespace
