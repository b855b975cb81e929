// The web interface under attack: a request nested deep, texts too long or
// with control characters, logins in parallel and under other spellings,
// forms of another site, a session after its user's password changed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <boost/asio.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/web/tests/CasoWeb.h"
#include "host/web/tests/ServidorWeb.h"
#include "platform/core/Base64.h"
#include "platform/db/BancoTeste.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using teste::TClienteWeb;
using teste::TServidorWeb;

class SegurancaWeb : public teste::TCasoWeb {
 protected:
  void SetUp() override { Iniciar("folha-web-seg-"); }
  // A login with the "usuario" as given (raw JSON).
  teste::TRespostaHttp Login(TClienteWeb& c, const std::string& usuario, const std::string& senha) {
    return c.Pedir("POST", "/api/sessao", "{\"usuario\":" + usuario + ",\"senha\":\"" + senha + "\"}", false);
  }
};

std::string Aninhado(int niveis) { return std::string(niveis, '[') + std::string(niveis, ']'); }

TEST_F(SegurancaWeb, ADeeplyNestedRequestIs400AndTheServerLives) {
  TClienteWeb c(servidor_->Porta());
  const std::string fundo = Aninhado(65000);
  // A login's body has a few KB: as deep as they allow.
  const auto login =
      c.Pedir("POST", "/api/sessao", "{\"usuario\":" + Aninhado(4000) + ",\"senha\":\"x\"}", false);
  EXPECT_EQ(login.status, 400) << login.corpo;
  EXPECT_LT(login.corpo.size(), 300u) << "the client's JSON is not echoed";
  TClienteWeb ana = Ana();
  for (const std::string& corpo :
       {"{\"tela\":\"TnTstWebPergunta\",\"itens\":{\"pCodigo\":" + fundo + "}}",
        "{\"tela\":\"TnTstWebPergunta\",\"botoes\":" + fundo + "}",
        "{\"tela\":\"TnTstWebPergunta\",\"selecao\":{\"CodigoEmpresa\":" + fundo + "}}"}) {
    const auto r = ana.Pedir("POST", "/api/execucoes", corpo);
    EXPECT_EQ(r.status, 400) << r.corpo.substr(0, 300);
  }
  // An escaped quote or backslash inside a text does not end or keep it
  // open: the brackets after the text are still counted, those inside it
  // are not.
  const std::string niveis = "O corpo do pedido tem mais de 8 níveis de listas e objetos.";
  for (const std::string texto : {R"("\"")", R"("a\\")", R"("\\\"[{")"}) {
    const auto r = ana.Pedir(
        "POST", "/api/execucoes",
        R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":)" + texto + R"(},"botoes":)" + Aninhado(12) + "}");
    EXPECT_EQ(r.status, 400) << texto << ": " << r.corpo;
    EXPECT_EQ(r.Json().value("erro", ""), niveis) << texto << ": " << r.corpo;
  }
  const auto dentro = ana.Pedir("POST", "/api/execucoes",
                                R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":"\"[[[[[[[[[[[[\\"}})");
  EXPECT_NE(dentro.Json().value("erro", ""), niveis) << dentro.corpo;
  // A shallow array where a text goes is refused without echoing it.
  const auto raso =
      ana.Pedir("POST", "/api/execucoes", R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":[[1,2]]}})");
  EXPECT_EQ(raso.status, 422) << raso.corpo;
  EXPECT_EQ(raso.corpo.find("[1,2]"), std::string::npos) << raso.corpo;
  EXPECT_EQ(ana.Pedir("GET", "/api/sessao").status, 200) << "the server still answers";
}

TEST_F(SegurancaWeb, LongTextsControlCharactersAndWrongTypesAre422WithNothingRun) {
  TClienteWeb ana = Ana();
  const std::string pasta = (pasta_ / "out" / "web").string();
  auto pastas = [&] {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(pasta)) n += e.is_directory();
    return n;
  };
  const std::size_t antes = pastas();
  for (const std::string& corpo :
       {json{{"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", std::string(200 * 1024, '1')}}}}.dump(),
        std::string(R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":"4\u00002"}})"),
        std::string(R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":"42"},"pdf":"true"})")}) {
    const auto r = ana.Pedir("POST", "/api/execucoes", corpo);
    EXPECT_EQ(r.status, 422) << r.corpo.substr(0, 300);
    EXPECT_LT(r.corpo.size(), 300u);
  }
  EXPECT_EQ(pastas(), antes) << "no run folder left behind";
  // A consultation's parameter with a NUL, a look-up's filter with one.
  EXPECT_EQ(
      ana.Pedir("GET", "/api/consultas/ResultadoFolhaDemo01?CODIGOEMPRESA=1%00&CODIGOPERCALCULO=2").status,
      422);
  EXPECT_EQ(
      ana.Pedir("POST", "/api/telas/TnmoxDPEventoFixoMultiplo/pesquisa/Funcs", R"({"filtro":"li\u0000ma"})")
          .status,
      422);
}

TEST_F(SegurancaWeb, ParallelAndReSpeltWrongLoginsAreSlowedDown) {
  // The login clock stopped (no wait runs out however slow the checks are)
  // and room for all the attempts from the one loopback address.
  constexpr int kAtOnce = 40;
  PararRelogio(5000, "ConexoesPorEndereco=" + std::to_string(kAtOnce + 8));
  // Wrong passwords of one user at once: only the free attempts are
  // checked, the others wait.
  std::vector<std::future<teste::TRespostaHttp>> tentativas;
  for (int i = 0; i < kAtOnce; ++i)
    tentativas.push_back(std::async(std::launch::async, [this, i] {
      TClienteWeb c(servidor_->Porta());
      return c.Entrar(9, "senha-errada-" + std::to_string(i));
    }));
  int recusadas = 0, lentas = 0;
  for (auto& t : tentativas) {
    const teste::TRespostaHttp r = t.get();
    recusadas += r.status == 401;
    if (r.status == 429) {
      ++lentas;
      EXPECT_EQ(r.cabecalhos.at("retry-after"), "2");
    }
  }
  EXPECT_EQ(recusadas, 3);
  EXPECT_EQ(lentas, kAtOnce - 3);

  // Other spellings of a code are the same user: the third failure of 7,
  // then the waits of 7 doubling whatever the spelling.
  TClienteWeb c(servidor_->Porta());
  EXPECT_EQ(Login(c, "7", "senha-errada").status, 401);
  EXPECT_EQ(Login(c, "\"07\"", "senha-errada").status, 401);
  EXPECT_EQ(Login(c, "\"000000007\"", "senha-errada").status, 401);
  long long agora = 5000;
  for (const char* espera : {"2", "4", "8"}) {
    for (const char* u : {"7", "\"007\"", "\"0000007\""}) {
      const auto r = Login(c, u, teste::kSenhaAna);
      EXPECT_EQ(r.status, 429) << u << ": " << r.corpo;
      if (r.status == 429) {
        EXPECT_EQ(r.cabecalhos.at("retry-after"), espera) << u;
      }
    }
    agora += std::stoi(espera);
    AcertarRelogio(agora);
    EXPECT_EQ(Login(c, "\"0007\"", "senha-errada").status, 401) << "the wait of " << espera << " s is over";
  }
  // What is no code is no user at all.
  for (const char* u : {"\" 7\"", "\"+7\"", "\"7 \"", "\"0000000007\"", "-7", "7.0", "[7]"})
    EXPECT_EQ(Login(c, u, teste::kSenhaAna).status, 401) << u;
  const std::string log = servidor_->Log();
  EXPECT_EQ(log.find("senha-errada"), std::string::npos) << log;
}

TEST_F(SegurancaWeb, AFormOfAnotherSiteCannotLogTheBrowserIn) {
  TClienteWeb c(servidor_->Porta());
  const std::string porta = std::to_string(servidor_->Porta());
  const std::string corpo = json{{"usuario", 7}, {"senha", teste::kSenhaAna}}.dump();
  // enctype=text/plain: the body is the attacker's JSON, the type not JSON.
  const auto texto = c.Pedir("POST", "/api/sessao", corpo, false, {}, {{"Content-Type", "text/plain"}});
  EXPECT_EQ(texto.status, 415) << texto.corpo;
  EXPECT_EQ(texto.cabecalhos.count("set-cookie"), 0u);
  const auto sem = c.Pedir("POST", "/api/sessao", corpo, false, {}, {{"Content-Type", ""}});
  EXPECT_EQ(sem.status, 415) << sem.corpo;
  const auto outra = c.Pedir("POST", "/api/sessao", corpo, false, {}, {{"Origin", "http://exemplo.invalid"}});
  EXPECT_EQ(outra.status, 403) << outra.corpo;
  EXPECT_EQ(outra.cabecalhos.count("set-cookie"), 0u);
  // The server's own origin and JSON log in; the cookie is this server's.
  const auto propria =
      c.Pedir("POST", "/api/sessao", corpo, false, {},
              {{"Origin", "http://127.0.0.1:" + porta}, {"Content-Type", "application/json; charset=utf-8"}});
  ASSERT_EQ(propria.status, 200) << propria.corpo;
  EXPECT_EQ(propria.cabecalhos.at("set-cookie").rfind("folha_sessao_" + porta + "=", 0), 0u)
      << propria.cabecalhos.at("set-cookie");
  // Behind the login too.
  const std::string csrf = propria.Json()["csrf"];
  const auto run = c.Pedir("POST", "/api/selecao", R"({"CodigoEmpresa":"1"})", true, csrf,
                           {{"Origin", "http://exemplo.invalid"}});
  EXPECT_EQ(run.status, 403) << run.corpo;
}

TEST_F(SegurancaWeb, APasswordChangeOrTheUserRemovedEndsTheUsersSessions) {
  TClienteWeb ana = Ana();
  TClienteWeb bia(servidor_->Porta());
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  ASSERT_EQ(ana.Pedir("GET", "/api/sessao").status, 200);
  std::ofstream(pasta_ / "nova.txt") << "outra-senha-da-ana\n";
  std::string saida;
  ASSERT_EQ(
      TServidorWeb::Folha(
          "usuario senha 7 --db '" + servidor_->Banco() + "' < " + (pasta_ / "nova.txt").string(), &saida),
      0)
      << saida;
  EXPECT_EQ(ana.Pedir("GET", "/api/sessao").status, 401);
  EXPECT_EQ(bia.Pedir("GET", "/api/sessao").status, 200) << "another user's session stays";
  ASSERT_EQ(ana.Entrar(7, "outra-senha-da-ana").status, 200);
  EXPECT_EQ(ana.Pedir("GET", "/api/sessao").status, 200);
  ASSERT_EQ(TServidorWeb::Folha("usuario remover 9 --db '" + servidor_->Banco() + "'", &saida), 0) << saida;
  EXPECT_EQ(bia.Pedir("GET", "/api/sessao").status, 401);
  EXPECT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 401);
}

TEST_F(SegurancaWeb, PathItemsAreNamesInsideTheRunsFolderAndItsFilesAreListedAndDownloaded) {
  TClienteWeb ana = Ana();
  const fs::path fora = pasta_ / "fora";
  fs::create_directories(fora);
  for (const std::string& p : {fora.string(), std::string("../fora"), std::string("banco/../../fora")}) {
    const auto r = ana.Pedir("POST", "/api/execucoes", teste::ExportacaoDeSalarios(p).dump());
    EXPECT_EQ(r.status, 422) << p << ": " << r.corpo;
    EXPECT_EQ(r.Json().value("item", ""), "PastaArq") << r.corpo;
    EXPECT_EQ(r.corpo.find((pasta_ / "out").string()), std::string::npos) << "no server path: " << r.corpo;
  }
  EXPECT_TRUE(fs::is_empty(fora));
  // The screen's items say which are paths.
  const auto itens = ana.Pedir("GET", "/api/telas/TnmoxDPExportSal");
  ASSERT_EQ(itens.status, 200) << itens.corpo.substr(0, 300);
  bool marcado = false;
  const json descricao = itens.Json();
  for (const json& i : descricao["items"])
    if (i["alias"] == "PastaArq")
      marcado = i.contains("path") && i["path"]["kind"] == "folder" && i["path"]["read"] == false;
  EXPECT_TRUE(marcado) << itens.corpo.substr(itens.corpo.find("\"PastaArq\""), 600);
  // The June payroll calculated, so that the export has payments to write.
  const auto calculo = ana.Pedir(
      "POST", "/api/execucoes",
      R"({"tela":"TnmoxDPCalculo","selecao":{"CodigoEmpresa":"1","CodigoPerCalculo":"2"},"itens":{}})");
  ASSERT_EQ(calculo.status, 201) << calculo.corpo;
  ASSERT_EQ(ana.Esperar(calculo.Json()["id"])["estado"], "concluida");
  // Empty: the run's own folder; a name: a folder inside it. Each file the
  // export wrote is listed by its name inside the folder and downloads.
  for (const std::string& p : {std::string(), std::string("banco")}) {
    const auto r = ana.Pedir("POST", "/api/execucoes", teste::ExportacaoDeSalarios(p).dump());
    ASSERT_EQ(r.status, 201) << r.corpo;
    const std::string id = r.Json()["id"];
    // Until it ends or asks (a run on its question does not end by itself).
    json e = ana.Esperar(id, "aguardando_resposta");
    // The month exported by the case before: exported again on purpose.
    if (e["estado"] == "aguardando_resposta") {
      ASSERT_EQ(ana.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Sim"})").status, 200);
      e = ana.Esperar(id);
    }
    ASSERT_EQ(e["estado"], "concluida") << e.dump();
    std::string nome;
    for (const json& a : e["arquivos"])
      if (a.get<std::string>().find("BB0001.") != std::string::npos) nome = a;
    const std::string prefixo = p.empty() ? "" : p + "/";
    ASSERT_EQ(nome.rfind(prefixo + "BB0001.", 0), 0u) << e.dump();
    EXPECT_EQ(e.dump().find((pasta_ / "out").string()), std::string::npos) << "no server path: " << e.dump();
    const auto d = ana.Pedir("GET", "/api/execucoes/" + e["id"].get<std::string>() + "/arquivos/" + nome);
    ASSERT_EQ(d.status, 200) << d.corpo;
    // The bank's header record: its code, "0000", record kind 0.
    EXPECT_EQ(d.corpo.substr(0, 8), "00100000") << d.corpo.substr(0, 240);
    std::ifstream f(pasta_ / "out" / "web" / e["id"].get<std::string>() / "saida" / nome, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    EXPECT_EQ(d.corpo, t.str());
  }
  // A link inside the folder is refused too (the command line's own check).
  const fs::path saida = pasta_ / "saida-link";
  fs::create_directories(saida);
  fs::create_directory_symlink(fora, saida / "lnk");
  std::string linha = "run TnmoxDPExportSal --db '" + servidor_->Banco() + "' --out " + saida.string() +
                      " --caminhos-na-saida --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2"
                      " CodigoEmpresa=1 Banco=1 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 Funcs=1.."
                      " PastaArq=lnk GerarVlr=1 CodigoPerCalc=2 CodigoEstab=1 DataGerac=03/07/2025"
                      " DataPgto=04/07/2025 DataInicial=01/07/2025 DataFinal=31/07/2025 pImprimirRel=0";
  std::string out;
  EXPECT_EQ(TServidorWeb::Folha(linha, &out), 2) << out;
  EXPECT_NE(out.find("link"), std::string::npos) << out;
  EXPECT_TRUE(fs::is_empty(fora));
}

// A notice that names a path of the server's temporary folder (a work copy,
// a folder not made) names it as such in the web, never by its path; words
// that merely start like it stay.
TEST_F(SegurancaWeb, NoticesNeverShowAPathOfTheServersTemporaryFolder) {
  TClienteWeb ana = Ana();
  const auto r = ana.Pedir("POST", "/api/execucoes",
                           json{{"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", "13"}}}}.dump());
  ASSERT_EQ(r.status, 201) << r.corpo;
  const json e = ana.Esperar(r.Json()["id"]);
  ASSERT_EQ(e["estado"], "concluida") << e.dump();
  ASSERT_EQ(e["avisos"].size(), 3u) << e.dump();
  EXPECT_EQ(e["avisos"][0]["texto"], "Cópia de trabalho em (pasta temporária do servidor).") << e.dump();
  const char* env = std::getenv("TMPDIR");
  const std::string temp = env && *env ? env : "/tmp";
  EXPECT_EQ(e["avisos"][1]["texto"],
            "Pasta (pasta temporária do servidor): sem espaço; " + std::string("/tmpx e a/tmp/b ficam."))
      << e.dump();
  // A path in parentheses takes them with it: never "((pasta ...))".
  EXPECT_EQ(e["avisos"][2]["texto"], "Já está no arquivo 1 (pasta temporária do servidor), de 01/07/2025.")
      << e.dump();
  EXPECT_EQ(e.dump().find(temp + "/folha-tst"), std::string::npos) << e.dump();
}

TEST_F(SegurancaWeb, FilesSentWithARunLandInItsFolderAndBadNamesAreRefused) {
  TClienteWeb ana = Ana();
  json corpo = {{"tela", "TnTstWebPergunta"},
                {"itens", {{"pCodigo", "5"}}},
                {"arquivos", {{"entrada/dados.txt", "Y8OzZGlnbwo="}}}};  // "código\n"
  const auto r = ana.Pedir("POST", "/api/execucoes", corpo.dump());
  ASSERT_EQ(r.status, 201) << r.corpo;
  const std::string id = r.Json()["id"];
  ASSERT_EQ(ana.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
  ASSERT_EQ(ana.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Gravar"})").status, 200);
  const json e = ana.Esperar(id);
  EXPECT_EQ(e["arquivos"], json({"codigo5.txt", "entrada/dados.txt"})) << e.dump();
  const auto d = ana.Pedir("GET", "/api/execucoes/" + id + "/arquivos/entrada/dados.txt");
  EXPECT_EQ(d.corpo, "código\n");
  for (const auto& [nome, conteudo] :
       {std::pair{"../fora.txt", "YQ=="}, std::pair{"/tmp/x", "YQ=="}, std::pair{".oculto", "YQ=="},
        std::pair{"a/../../b", "YQ=="}, std::pair{"bom.txt", "não é base64"}}) {
    corpo["arquivos"] = {{nome, conteudo}};
    const auto x = ana.Pedir("POST", "/api/execucoes", corpo.dump());
    EXPECT_EQ(x.status, 422) << nome << ": " << x.corpo;
  }
  EXPECT_FALSE(fs::exists(pasta_ / "out" / "fora.txt"));
}

TEST_F(SegurancaWeb, ACancelThatKeptPartOfTheWorkSaysWhatItKept) {
  TClienteWeb ana = Ana();
  const auto r = ana.Pedir("POST", "/api/execucoes",
                           json{{"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", "77"}}}}.dump());
  ASSERT_EQ(r.status, 201) << r.corpo;
  const std::string id = r.Json()["id"];
  ASSERT_EQ(ana.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
  ASSERT_EQ(ana.Pedir("DELETE", "/api/execucoes/" + id).status, 202);
  const json e = ana.Esperar(id);
  EXPECT_EQ(e["estado"], "cancelada") << e.dump();
  const std::string mantido =
      "Os resultados dos funcionários calculados (7) foram gravados; as etapas seguintes do cálculo não "
      "foram "
      "concluídas.";
  EXPECT_EQ(e["trabalho_mantido"], mantido) << e.dump();
  EXPECT_NE(e["mensagem"].get<std::string>().find(mantido), std::string::npos) << e.dump();
  ASSERT_FALSE(e["avisos"].empty());
  EXPECT_EQ(e["avisos"].back()["texto"], mantido);
  // A cancel that undid all keeps nothing.
  const auto r2 = ana.Pedir("POST", "/api/execucoes",
                            json{{"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", "5"}}}}.dump());
  const std::string id2 = r2.Json()["id"];
  ASSERT_EQ(ana.Esperar(id2, "aguardando_resposta")["estado"], "aguardando_resposta");
  ana.Pedir("DELETE", "/api/execucoes/" + id2);
  const json e2 = ana.Esperar(id2);
  EXPECT_EQ(e2["estado"], "cancelada");
  EXPECT_TRUE(e2["trabalho_mantido"].is_null()) << e2.dump();
}

TEST(SegurancaWebConexoes, SlowAndSilentClientsDoNotShutOutANormalRequest) {
  std::string molde = (fs::temp_directory_path() / "folha-web-lentos-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path pasta = molde;
  {
    TServidorWeb srv(pasta.string(), {}, {},
                     "Conexoes=8,ConexoesPorEndereco=6,SegundosPedido=3,SegundosOcioso=3,SegundosEscrita=3");
    namespace asio = boost::asio;
    asio::io_context ioc;
    const asio::ip::tcp::endpoint ep(asio::ip::make_address("127.0.0.1"),
                                     static_cast<unsigned short>(srv.Porta()));
    // Twenty clients that begin a request and go silent, more than the caps.
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> lentos;
    for (int i = 0; i < 20; ++i) {
      auto s = std::make_unique<asio::ip::tcp::socket>(ioc);
      s->connect(ep);
      asio::write(*s, asio::buffer(std::string("GET /api/sessao HTTP/1.1\r\nHost: 127.0.0.1\r\n")));
      lentos.push_back(std::move(s));
    }
    // While they hang on, a normal request is answered, several times.
    for (int i = 0; i < 3; ++i) {
      TClienteWeb c(srv.Porta());
      teste::TRespostaHttp r;
      ASSERT_NO_THROW(r = c.Pedir("GET", "/api/sessao")) << srv.Log();
      EXPECT_EQ(r.status, 401);
    }
    // A request the transport cannot read is a 400 with the security headers.
    asio::ip::tcp::socket ruim(ioc);
    ruim.connect(ep);
    asio::write(ruim, asio::buffer(std::string("NAO E HTTP\r\n\r\n")));
    std::string resposta;
    boost::system::error_code ec;
    char buf[4096];
    for (std::size_t n; (n = ruim.read_some(asio::buffer(buf), ec)) > 0 && !ec;) resposta.append(buf, n);
    EXPECT_EQ(resposta.rfind("HTTP/1.1 400", 0), 0u) << resposta;
    EXPECT_NE(resposta.find("Content-Security-Policy"), std::string::npos) << resposta;
  }
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

// A server of its own with small caps and deadlines.
class LimitesWeb : public teste::TCasoWeb {
 protected:
  void Iniciar(const std::string& limites, const std::function<void(const fs::path&)>& antes = {}) {
    TCasoWeb::Iniciar("folha-web-lim-", limites, antes);
  }
  std::string Pergunta(int codigo) {
    return json{{"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", std::to_string(codigo)}}}}.dump();
  }
};

std::string Saida(const std::string& linha) {
  FILE* p = ::popen(linha.c_str(), "r");
  if (!p) return {};
  std::string r;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.append(buf, n);
  ::pclose(p);
  return r;
}

TEST(SegurancaWebConexoes, UnderTlsSilentClientsDoNotShutOutANormalRequestAndWeakSuitesAreRefused) {
  std::string molde = (fs::temp_directory_path() / "folha-web-lentos-tls-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path pasta = molde;
  const std::string tls = teste::OpcoesTls(pasta.string());
  ASSERT_FALSE(tls.empty());
  {
    TServidorWeb srv((pasta / "srv").string(), "--endereco 127.0.0.1 " + tls, {},
                     "Conexoes=8,ConexoesPorEndereco=6,SegundosPedido=3,SegundosOcioso=3,SegundosEscrita=3");
    namespace asio = boost::asio;
    asio::io_context ioc;
    const asio::ip::tcp::endpoint ep(asio::ip::make_address("127.0.0.1"),
                                     static_cast<unsigned short>(srv.Porta()));
    // Clients that connect and never start the handshake.
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> mudos;
    for (int i = 0; i < 20; ++i) {
      mudos.push_back(std::make_unique<asio::ip::tcp::socket>(ioc));
      mudos.back()->connect(ep);
    }
    const std::string url = "https://127.0.0.1:" + std::to_string(srv.Porta());
    EXPECT_EQ(Saida("curl -sk -o /dev/null -w '%{http_code}' " + url + "/api/sessao"), "401") << srv.Log();
    // TLS 1.2 with a static-RSA CBC suite is refused; with ECDHE and AES-GCM
    // it is served.
    const std::string fraca = Saida(
        "curl -sk -o /dev/null -w '%{http_code}' --tls-max 1.2 --ciphers AES128-SHA " + url + "/api/sessao");
    EXPECT_EQ(fraca, "000") << fraca;
    EXPECT_EQ(
        Saida("curl -sk -o /dev/null -w '%{http_code}' --tls-max 1.2 --ciphers ECDHE-RSA-AES128-GCM-SHA256 " +
              url + "/api/sessao"),
        "401");
  }
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

TEST_F(LimitesWeb, LiveRunsAreCappedPerUserAndInAll) {
  Iniciar("ExecucoesPorUsuario=2,Execucoes=3");
  TClienteWeb ana(servidor_->Porta()), bia(servidor_->Porta());
  ASSERT_EQ(ana.Entrar(7, teste::kSenhaAna).status, 200);
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  std::vector<std::string> ids;
  for (int i = 1; i <= 2; ++i) {
    const auto r = ana.Pedir("POST", "/api/execucoes", Pergunta(i));
    ASSERT_EQ(r.status, 201) << r.corpo;
    ids.push_back(r.Json()["id"]);
  }
  const auto terceira = ana.Pedir("POST", "/api/execucoes", Pergunta(3));
  EXPECT_EQ(terceira.status, 429) << terceira.corpo;
  EXPECT_NE(terceira.Json().value("erro", "").find("execuções em andamento"), std::string::npos);
  const auto daBia = bia.Pedir("POST", "/api/execucoes", Pergunta(4));
  ASSERT_EQ(daBia.status, 201) << daBia.corpo;
  const auto cheio = bia.Pedir("POST", "/api/execucoes", Pergunta(5));
  EXPECT_EQ(cheio.status, 429) << cheio.corpo;
  EXPECT_NE(cheio.Json().value("erro", "").find("O servidor já tem 3"), std::string::npos) << cheio.corpo;
  // A run that ends frees its place.
  ana.Pedir("DELETE", "/api/execucoes/" + ids[0]);
  EXPECT_EQ(ana.Esperar(ids[0])["estado"], "cancelada");
  EXPECT_EQ(ana.Pedir("POST", "/api/execucoes", Pergunta(6)).status, 201);
}

TEST_F(LimitesWeb, TheFailedLoginCountersOfOtherMachinesAreCapped) {
  // 127.0.0.2 to .4 taken as other machines' addresses (the server's seam).
  ::setenv("FOLHA_WEB_ENDERECOS_EXTERNOS", "127.0.0.2,127.0.0.3,127.0.0.4", 1);
  Iniciar("ContadoresFalhas=2");
  ::unsetenv("FOLHA_WEB_ENDERECOS_EXTERNOS");
  TClienteWeb c(servidor_->Porta(), "127.0.0.2");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Entrar(7, "senha-errada").status, 401);
  EXPECT_EQ(c.Entrar(7, teste::kSenhaAna).status, 429);
  // Failures of other machines take the places: the oldest counters are
  // forgotten (the user's own, below its ceiling, make no one wait).
  for (const char* endereco : {"127.0.0.3", "127.0.0.4"}) {
    TClienteWeb outro(servidor_->Porta(), endereco);
    EXPECT_EQ(outro.Entrar(9, "senha-errada").status, 401) << endereco;
  }
  EXPECT_EQ(c.Entrar(7, teste::kSenhaAna).status, 200);
}

TEST_F(LimitesWeb, AnUnansweredQuestionCancelsItsRunAndSaysSo) {
  Iniciar("SegundosPergunta=2");
  TClienteWeb ana(servidor_->Porta());
  ASSERT_EQ(ana.Entrar(7, teste::kSenhaAna).status, 200);
  const auto r = ana.Pedir("POST", "/api/execucoes", Pergunta(42));
  ASSERT_EQ(r.status, 201) << r.corpo;
  const json e = ana.Esperar(r.Json()["id"]);
  EXPECT_EQ(e["estado"], "cancelada") << e.dump();
  EXPECT_NE(e["mensagem"].get<std::string>().find("A pergunta ficou sem resposta por 2 segundos"),
            std::string::npos)
      << e.dump();
  EXPECT_TRUE(e["arquivos"].empty()) << "nothing written: " << e.dump();
  // The clerk's list says what happened beside "Cancelada", also once the
  // server is started again.
  for (int vez = 0; vez < 2; ++vez) {
    if (vez == 1) Reiniciar("SegundosPergunta=2");
    TClienteWeb c(servidor_->Porta());
    ASSERT_EQ(c.Entrar(7, teste::kSenhaAna).status, 200);
    const json lista = c.Pedir("GET", "/api/execucoes").Json()["execucoes"];
    ASSERT_EQ(lista.size(), 1u) << lista.dump();
    EXPECT_EQ(lista[0]["estado"], "cancelada");
    EXPECT_NE(lista[0].value("mensagem", "").find("A pergunta ficou sem resposta por 2 segundos"),
              std::string::npos)
        << lista.dump();
  }
}

TEST_F(LimitesWeb, FinishedRunsAndTheirFoldersGoAfterTheRetention) {
  // A folder an earlier server left, old, and one that is recent.
  Iniciar("SegundosRetencao=2", [](const fs::path& pasta) {
    for (const char* nome : {"antiga", "recente"}) {
      fs::create_directories(pasta / "out" / "web" / nome / "saida");
      std::ofstream(pasta / "out" / "web" / nome / "saida" / "salarios.txt") << "1\n";
    }
    fs::last_write_time(pasta / "out" / "web" / "antiga",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
  });
  const fs::path web = pasta_ / "out" / "web";
  EXPECT_FALSE(fs::exists(web / "antiga")) << "removed at start";
  TClienteWeb ana(servidor_->Porta());
  ASSERT_EQ(ana.Entrar(7, teste::kSenhaAna).status, 200);
  const auto r = ana.Pedir("POST", "/api/execucoes", Pergunta(8));
  ASSERT_EQ(r.status, 201) << r.corpo;
  const std::string id = r.Json()["id"];
  ASSERT_EQ(ana.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
  ASSERT_EQ(ana.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Gravar"})").status, 200);
  ASSERT_EQ(ana.Esperar(id)["estado"], "concluida");
  ASSERT_TRUE(fs::exists(web / id / "saida" / "codigo8.txt"));
  // Past the retention: the run, its folder and the other old folder go
  // while the server runs.
  int status = 200;
  for (int i = 0; i < 200 && (status != 404 || fs::exists(web / id) || fs::exists(web / "recente")); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    status = ana.Pedir("GET", "/api/execucoes/" + id).status;
  }
  EXPECT_EQ(status, 404);
  EXPECT_FALSE(fs::exists(web / id));
  EXPECT_FALSE(fs::exists(web / "recente"));
}

// Runs refused at once, kept with their folders within the caps of one user
// and of all, by count and bytes: the oldest go first, the concluded stay.
TEST_F(LimitesWeb, RunsThatDidNotConcludeAreKeptWithinTheirCapsTheOldestGoingFirst) {
  Iniciar("GuardadasPorUsuario=2,Guardadas=3,BytesGuardadosPorUsuario=20000");
  const fs::path web = pasta_ / "out" / "web";
  TClienteWeb ana(servidor_->Porta()), bia(servidor_->Porta());
  ASSERT_EQ(ana.Entrar(7, teste::kSenhaAna).status, 200);
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  auto recusada = [&](TClienteWeb& c, const json& arquivos = nullptr) {
    json corpo = json::parse(Pergunta(0));
    if (!arquivos.is_null()) corpo["arquivos"] = arquivos;
    const auto r = c.Pedir("POST", "/api/execucoes", corpo.dump());
    EXPECT_EQ(r.status, 422) << r.corpo;
    const std::string id = r.Json().value("id", "");
    EXPECT_EQ(c.Esperar(id)["estado"], "recusada");
    return id;
  };
  // The user's runs that did not conclude, once the server trimmed them to
  // `esperadas` (or a minute passed).
  auto guardadas = [&](TClienteWeb& c, const std::set<std::string>& esperadas) {
    std::set<std::string> ids;
    teste::AguardarCondicao([&] {
      ids.clear();
      const json lista = c.Pedir("GET", "/api/execucoes").Json();
      for (const json& e : lista["execucoes"])
        if (e["estado"] != "concluida") ids.insert(e["id"].get<std::string>());
      return ids == esperadas;
    });
    return ids;
  };
  const auto feita = ana.Pedir("POST", "/api/execucoes", Pergunta(8));
  ASSERT_EQ(feita.status, 201) << feita.corpo;
  const std::string concluida = feita.Json()["id"];
  ASSERT_EQ(ana.Esperar(concluida, "aguardando_resposta")["estado"], "aguardando_resposta");
  ASSERT_EQ(ana.Pedir("POST", "/api/execucoes/" + concluida + "/resposta", R"({"botao":"Gravar"})").status,
            200);
  ASSERT_EQ(ana.Esperar(concluida)["estado"], "concluida");
  const std::string a1 = recusada(ana), a2 = recusada(ana), a3 = recusada(ana);
  EXPECT_EQ(guardadas(ana, {a2, a3}), (std::set<std::string>{a2, a3}));
  EXPECT_FALSE(fs::exists(web / a1));
  // Bia's two: four in all, the oldest of all goes.
  const std::string b1 = recusada(bia), b2 = recusada(bia);
  EXPECT_EQ(guardadas(ana, {a3}), (std::set<std::string>{a3}));
  EXPECT_EQ(guardadas(bia, {b1, b2}), (std::set<std::string>{b1, b2}));
  EXPECT_FALSE(fs::exists(web / a2));
  // A run of 30 KB (a file sent with it) passes the user's bytes: the
  // newest is kept, the older goes.
  const std::string a4 = recusada(ana, {{"grande.txt", std::string(40000, 'A')}});
  EXPECT_EQ(guardadas(ana, {a4}), (std::set<std::string>{a4}));
  EXPECT_TRUE(fs::exists(web / a4 / "saida" / "grande.txt"));
  EXPECT_FALSE(fs::exists(web / a3));
  EXPECT_EQ(ana.Pedir("GET", "/api/execucoes/" + concluida).status, 200);
  EXPECT_TRUE(fs::exists(web / concluida / "saida" / "codigo8.txt"));
}

// Files go only to a screen that reads one; the files sent with runs that
// concluded, which keep them for the retention, are counted by the caps of
// the runs kept, of one user and of all, across a restart too.
TEST_F(LimitesWeb, FilesGoOnlyToAScreenThatReadsOneAndConcludedRunsKeepThemWithinTheCaps) {
  const std::string limites = "BytesGuardadosPorUsuario=20000,BytesGuardados=30000";
  Iniciar(limites);
  const fs::path web = pasta_ / "out" / "web";
  const auto pastas = [&] {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(web)) n += e.is_directory();
    return n;
  };
  TClienteWeb ana(servidor_->Porta()), bia(servidor_->Porta());
  ASSERT_EQ(ana.Entrar(7, teste::kSenhaAna).status, 200);
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  const std::string bytes(8000, 'x');
  const std::string arquivo = pl::Base64(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  const std::size_t antes = pastas();
  const auto semLeitura = ana.Pedir("POST", "/api/execucoes",
                                    json{{"tela", "TnmoxDPCalculo"},
                                         {"selecao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}}},
                                         {"arquivos", {{"dados.txt", arquivo}}}}
                                        .dump());
  EXPECT_EQ(semLeitura.status, 422) << semLeitura.corpo;
  EXPECT_EQ(semLeitura.Json().value("erro", ""),
            "A tela \"Cálculo\" não lê arquivos: envie-a sem arquivos (\"arquivos\").");
  EXPECT_EQ(pastas(), antes) << "nothing ran";
  // Runs of code 62 conclude at once, each with a file of 8 000 bytes.
  const auto comArquivo = [&](TClienteWeb& c) {
    json corpo = json::parse(Pergunta(62));
    corpo["arquivos"] = {{"dados.txt", arquivo}};
    const auto r = c.Pedir("POST", "/api/execucoes", corpo.dump());
    if (r.status == 201) {
      EXPECT_EQ(c.Esperar(r.Json()["id"])["estado"], "concluida");
    }
    return r;
  };
  for (int i = 0; i < 2; ++i) ASSERT_EQ(comArquivo(ana).status, 201) << i;
  const auto terceira = comArquivo(ana);
  EXPECT_EQ(terceira.status, 429) << terceira.corpo;
  EXPECT_EQ(terceira.Json().value("erro", ""),
            "Os arquivos enviados com as suas execuções guardadas já somam 16 KB, e estes 8 KB passariam do "
            "limite de 20 KB por usuário: aguarde que as mais antigas saiam da guarda (3 dias depois do fim) "
            "e tente de novo.");
  // A run sending nothing goes; the other clerk's first too, until all's.
  const auto semArquivo = ana.Pedir("POST", "/api/execucoes", Pergunta(62));
  ASSERT_EQ(semArquivo.status, 201) << semArquivo.corpo;
  EXPECT_EQ(ana.Esperar(semArquivo.Json()["id"])["estado"], "concluida");
  EXPECT_EQ(comArquivo(bia).status, 201);
  const auto todas = comArquivo(bia);
  EXPECT_EQ(todas.status, 429) << todas.corpo;
  EXPECT_NE(todas.Json().value("erro", "").find("com as execuções guardadas no servidor já somam 23 KB"),
            std::string::npos)
      << todas.corpo;
  // A server started again counts them as the one before.
  Reiniciar(limites);
  TClienteWeb denovo(servidor_->Porta());
  ASSERT_EQ(denovo.Entrar(7, teste::kSenhaAna).status, 200);
  EXPECT_EQ(comArquivo(denovo).status, 429);
}

class SegurancaWebPg : public ::testing::TestWithParam<pl::TTipoCon> {};

TEST_P(SegurancaWebPg, APostgreSQLPasswordStaysOffTheChildrensCommandLines) {
  auto banco = pl::TBancoTeste::Novo(GetParam());
  if (!banco) GTEST_SKIP() << "FOLHA_PG não definido";
  // The test cluster trusts its user: any password connects.
  const std::string senha = "segredo-de-teste-31";
  const std::string conexao = "pg:" + banco->Config().Banco + " password=" + senha;
  std::string molde = (fs::temp_directory_path() / "folha-web-pgsenha-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  {
    TServidorWeb srv(molde, {}, conexao);
    TClienteWeb c(srv.Porta());
    ASSERT_EQ(c.Entrar(9, teste::kSenhaBia).status, 200);
    const auto r =
        c.Pedir("POST", "/api/execucoes", R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":"4"}})");
    ASSERT_EQ(r.status, 201) << r.corpo;
    const std::string id = r.Json()["id"];
    ASSERT_EQ(c.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
    // The run's process: its command line names the run's folder.
    int filhos = 0;
    for (const auto& p : fs::directory_iterator("/proc")) {
      std::ifstream f(p.path() / "cmdline", std::ios::binary);
      std::stringstream t;
      t << f.rdbuf();
      const std::string linha = t.str();
      if (linha.find(id) == std::string::npos || linha.find("--canal") == std::string::npos) continue;
      ++filhos;
      EXPECT_EQ(linha.find(senha), std::string::npos);
      std::ifstream g(p.path() / "environ", std::ios::binary);
      std::stringstream u;
      u << g.rdbuf();
      EXPECT_NE(u.str().find("PGPASSWORD=" + senha), std::string::npos);
    }
    EXPECT_EQ(filhos, 1);
    c.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Gravar"})");
    EXPECT_EQ(c.Esperar(id)["estado"], "concluida");
  }
  std::error_code ec;
  fs::remove_all(molde, ec);
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, SegurancaWebPg, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
