// The web interface against the server's own machine: guesses and login
// floods from rotating loopback addresses (any local process may bind any
// 127.x.y.z), a session cookie another port of the host set, bodies past
// their route's cap, runs of a user removed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/web/tests/CasoWeb.h"
#include "host/web/tests/ServidorWeb.h"

namespace {

namespace fs = std::filesystem;
namespace asio = boost::asio;
using json = nlohmann::json;
using teste::TClienteWeb;
using teste::TServidorWeb;

class AcessoLocalWeb : public teste::TCasoWeb {
 protected:
  void Iniciar(const std::string& limites = {}) { TCasoWeb::Iniciar("folha-web-local-", limites); }
  static std::string Pergunta(int codigo) {
    return json{{"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", std::to_string(codigo)}}}}.dump();
  }
  // The run's record in its folder (what the server wrote of it).
  json Ficha(const std::string& id) {
    std::ifstream f(pasta_ / "out" / "web" / id / "execucao.json");
    std::stringstream t;
    t << f.rdbuf();
    return json::parse(t.str(), nullptr, false);
  }
};

// A loopback address of its own for the attempt `i` (127.8.x.y).
std::string Rotativo(int i) {
  return "127.8." + std::to_string(1 + i / 250) + "." + std::to_string(1 + i % 250);
}

TEST_F(AcessoLocalWeb, GuessesFromRotatingLoopbackAddressesShareTheUsersWait) {
  Iniciar();
  PararRelogio(7000);
  // Each guess from an address of its own: the user's free attempts are
  // the same three across them.
  int recusadas = 0, lentas = 0;
  for (int i = 0; i < 12; ++i) {
    TClienteWeb c(servidor_->Porta(), Rotativo(i));
    const auto r = c.Entrar(9, "senha-errada-" + std::to_string(i));
    recusadas += r.status == 401;
    lentas += r.status == 429;
  }
  EXPECT_EQ(recusadas, 3);
  EXPECT_EQ(lentas, 9);
  // The clerk of the machine waits too, even with the right password.
  TClienteWeb bia(servidor_->Porta());
  const auto espera = bia.Entrar(9, teste::kSenhaBia);
  EXPECT_EQ(espera.status, 429) << espera.corpo;
  EXPECT_EQ(espera.cabecalhos.count("retry-after") ? espera.cabecalhos.at("retry-after") : "", "2");
  // Another user of the machine is not slowed.
  TClienteWeb ana(servidor_->Porta(), Rotativo(40));
  EXPECT_EQ(ana.Entrar(7, teste::kSenhaAna).status, 200);
  AcertarRelogio(7002);
  EXPECT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
}

TEST_F(AcessoLocalWeb, ALoginFloodFromRotatingLoopbackAddressesLeavesTheClerksServed) {
  Iniciar();
  TClienteWeb ana = Ana();
  std::atomic<bool> parar{false}, clerks{false};
  std::atomic<int> proximo{0}, respondidas{0}, durante{0};
  // 32 threads posting a known code's wrong password, each attempt from an
  // address of its own, at most 400 attempts each (bounded by count, ended
  // once the clerks are done); the answers given while the clerks are
  // served are counted.
  std::vector<std::future<void>> ataque;
  for (int t = 0; t < 32; ++t)
    ataque.push_back(std::async(std::launch::async, [&] {
      for (int i = 0; i < 400 && !parar; ++i) {
        TClienteWeb c(servidor_->Porta(), Rotativo(proximo++));
        try {
          const int status =
              c.Pedir("POST", "/api/sessao", R"({"usuario":"9","senha":"errada"})", false).status;
          if (status == 401 || status == 429 || status == 503) {
            ++respondidas;
            if (clerks) ++durante;
          }
        } catch (const std::exception&) {
          // A connection the server closed to make room: the flood goes on.
        }
      }
    }));
  // The flood is under way before the clerks come.
  ASSERT_TRUE(teste::AguardarCondicao([&] { return respondidas >= 32; }));
  clerks = true;
  // The logged-in clerk's requests, the pages and another clerk's logins
  // are all answered meanwhile.
  int sessao = 0, paginas = 0, entradas = 0;
  for (int i = 0; i < 12; ++i) {
    teste::TRespostaHttp r;
    ASSERT_NO_THROW(r = ana.Pedir("GET", "/api/execucoes")) << i;
    sessao += r.status == 200;
    TClienteWeb p(servidor_->Porta());
    ASSERT_NO_THROW(r = p.Pedir("GET", "/app.js")) << i;
    paginas += r.status == 200;
    if (i % 2 == 0) {
      TClienteWeb outra(servidor_->Porta());
      ASSERT_NO_THROW(r = outra.Entrar(7, teste::kSenhaAna)) << i;
      entradas += r.status == 200;
      EXPECT_EQ(r.status, 200) << r.corpo;
    }
  }
  clerks = false;
  parar = true;
  for (auto& a : ataque) a.get();
  EXPECT_EQ(sessao, 12);
  EXPECT_EQ(paginas, 12);
  EXPECT_EQ(entradas, 6);
  EXPECT_GT(durante.load(), 0) << "the flood was answered while the clerks were served";
  const std::string log = servidor_->Log();
  std::size_t checadas = 0;
  for (std::size_t i = 0; (i = log.find("entrada recusada do usuário 9", i)) != std::string::npos; ++i)
    ++checadas;
  // The flood's checks: the three free ones, and one after each wait.
  EXPECT_LT(checadas, 20u) << log.substr(0, 2000);
}

TEST_F(AcessoLocalWeb, ACookieSetFromAnotherPortNeverBrowsesAnothersSession) {
  Iniciar();
  TClienteWeb ana = Ana();
  TClienteWeb bia(servidor_->Porta());
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  // A page on another port set Bia's cookie (same name, path "/") in Ana's
  // browser: Ana's page still sends the token of its own login.
  ana.Cookie() = bia.Cookie();
  for (const char* alvo : {"/api/sessao", "/api/execucoes", "/api/selecao"}) {
    const auto r = ana.Pedir("GET", alvo);
    EXPECT_EQ(r.status, 403) << alvo << ": " << r.corpo;
    EXPECT_EQ(r.Json().value("sessao_trocada", false), true) << r.corpo;
    EXPECT_EQ(r.corpo.find("Bia"), std::string::npos) << r.corpo;
  }
  const auto run = ana.Pedir("POST", "/api/execucoes", Pergunta(5));
  EXPECT_EQ(run.status, 403) << run.corpo;
  // The logout is refused (not Ana's session) and clears the cookie.
  const auto sair = ana.Pedir("DELETE", "/api/sessao");
  EXPECT_EQ(sair.status, 403) << sair.corpo;
  ASSERT_EQ(sair.cookies.size(), 1u);
  EXPECT_NE(sair.cookies[0].find("Max-Age=0"), std::string::npos) << sair.cookies[0];
  // Bia's session and list are untouched; a call without the header (a
  // link) is still the cookie's.
  const auto lista = bia.Pedir("GET", "/api/execucoes");
  ASSERT_EQ(lista.status, 200);
  EXPECT_TRUE(lista.Json()["execucoes"].empty()) << lista.corpo;
  EXPECT_EQ(bia.Pedir("GET", "/api/sessao", {}, false).status, 200);
}

// The answer to a request whose header is sent and whose body never is.
std::string SoCabecalho(int porta, const std::string& cabecalho) {
  asio::io_context ioc;
  asio::ip::tcp::socket s(ioc);
  s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
  asio::write(s, asio::buffer(cabecalho));
  std::string r;
  boost::system::error_code ec;
  char buf[4096];
  while (r.find("\r\n\r\n") == std::string::npos) {
    const std::size_t n = s.read_some(asio::buffer(buf), ec);
    if (ec || n == 0) break;
    r.append(buf, n);
  }
  return r;
}

TEST_F(AcessoLocalWeb, ABodyPastItsRoutesCapIsRefusedBeforeItIsRead) {
  // The server gives up on a silent client after 20 s: an answer before
  // that is one given without the body.
  Iniciar("SegundosPedido=20,SegundosOcioso=20");
  TClienteWeb ana = Ana();
  const std::string porta = std::to_string(servidor_->Porta());
  auto pedido = [&](const std::string& alvo, const std::string& cookie, std::size_t bytes) {
    return "POST " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1:" + porta +
           "\r\nContent-Type: application/json\r\n" + (cookie.empty() ? "" : "Cookie: " + cookie + "\r\n") +
           "Content-Length: " + std::to_string(bytes) + "\r\n\r\n";
  };
  // A login of 11 MB, a call with no session of 1 MB: the few KB of an
  // unauthenticated body.
  for (const auto& [alvo, bytes] :
       {std::pair{"/api/sessao", 11u * 1024 * 1024}, std::pair{"/api/execucoes", 1024u * 1024},
        std::pair{"/api/sessao", 9000u}}) {
    const std::string r = SoCabecalho(servidor_->Porta(), pedido(alvo, {}, bytes));
    EXPECT_EQ(r.rfind("HTTP/1.1 413", 0), 0u) << alvo << " " << bytes << ": " << r;
  }
  // Past the server's cap with a live session too.
  const std::string r = SoCabecalho(servidor_->Porta(), pedido("/api/execucoes", ana.Cookie(), 64u << 20));
  EXPECT_EQ(r.rfind("HTTP/1.1 413", 0), 0u) << r;
  // A chunked login is stopped at the cap.
  std::string chunked = "POST /api/sessao HTTP/1.1\r\nHost: 127.0.0.1:" + porta +
                        "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (int i = 0; i < 4; ++i) chunked += "1000\r\n" + std::string(4096, ' ') + "\r\n";
  EXPECT_EQ(SoCabecalho(servidor_->Porta(), chunked).rfind("HTTP/1.1 413", 0), 0u);
  // Within the caps, as before.
  EXPECT_EQ(ana.Pedir("GET", "/api/sessao").status, 200);
}

TEST_F(AcessoLocalWeb, ARemovedUsersLiveRunsEndAsItsSessionsDo) {
  Iniciar();
  TClienteWeb ana = Ana();
  TClienteWeb bia(servidor_->Porta());
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  const auto rb = bia.Pedir("POST", "/api/execucoes", Pergunta(5));
  ASSERT_EQ(rb.status, 201) << rb.corpo;
  const std::string idBia = rb.Json()["id"];
  const auto ra = ana.Pedir("POST", "/api/execucoes", Pergunta(6));
  ASSERT_EQ(ra.status, 201) << ra.corpo;
  const std::string idAna = ra.Json()["id"];
  ASSERT_EQ(bia.Esperar(idBia, "aguardando_resposta")["estado"], "aguardando_resposta");
  ASSERT_EQ(ana.Esperar(idAna, "aguardando_resposta")["estado"], "aguardando_resposta");
  std::string saida;
  ASSERT_EQ(TServidorWeb::Folha("usuario remover 9 --db '" + servidor_->Banco() + "'", &saida), 0) << saida;
  // Polled (bounded) until the run's record says it ended.
  json f;
  for (int i = 0; i < 1200 && !(f = Ficha(idBia)).contains("fim"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(f.value("estado", ""), "cancelada") << f.dump();
  // Ana's run goes on; a password change ends it, and says why.
  EXPECT_EQ(ana.Pedir("GET", "/api/execucoes/" + idAna).Json()["estado"], "aguardando_resposta");
  std::ofstream(pasta_ / "nova.txt") << "outra-senha-da-ana\n";
  ASSERT_EQ(
      TServidorWeb::Folha(
          "usuario senha 7 --db '" + servidor_->Banco() + "' < " + (pasta_ / "nova.txt").string(), &saida),
      0)
      << saida;
  for (int i = 0; i < 1200 && !Ficha(idAna).contains("fim"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  TClienteWeb ana2(servidor_->Porta());
  ASSERT_EQ(ana2.Entrar(7, "outra-senha-da-ana").status, 200);
  const json e = ana2.Pedir("GET", "/api/execucoes/" + idAna).Json();
  EXPECT_EQ(e["estado"], "cancelada") << e.dump();
  EXPECT_NE(e.value("mensagem", "").find("O usuário foi removido ou teve a senha alterada"),
            std::string::npos)
      << e.dump();
}

}  // namespace

namespace {

// A run is named by the companies and period its own items hold, not by the
// session's selection (a panel's "Empresa" typed beside selection 1, or
// another tab confirming another selection).
TEST_F(AcessoLocalWeb, ARunsFilesRowAndResultsAreNamedByTheCompanyItTook) {
  Iniciar();
  TClienteWeb ana = Ana();
  ASSERT_EQ(ana.Pedir("POST", "/api/selecao", R"({"CodigoEmpresa":"1","CodigoPerCalculo":"2"})").status, 200);
  // Company 2 calculated under selection 1: its row says company 2.
  const auto calculo = ana.Pedir("POST", "/api/execucoes",
                                 R"({"tela":"TnmoxDPCalculo","itens":{"CodigoEmpresa":"2","Empresas":"2"}})");
  ASSERT_EQ(calculo.status, 201) << calculo.corpo;
  const json ec = ana.Esperar(calculo.Json()["id"]);
  ASSERT_EQ(ec["estado"], "concluida") << ec.dump();
  EXPECT_EQ(ec["empresa"], 2) << ec.dump();
  const auto h = ana.Pedir("POST", "/api/execucoes",
                           R"({"tela":"TnMoxDPHoleriteRelGrafico","pdf":true,"itens":{"pEmpresaAtiva":"2",)"
                           R"("pCodigoEmpresa":"2","pCodigoPerCalculo":"2"}})");
  ASSERT_EQ(h.status, 201) << h.corpo;
  const std::string id = h.Json()["id"];
  // The names are fixed when the run starts, whatever it ends in (the
  // demo's company 2 has no payslips to print).
  const json e = ana.Esperar(id);
  EXPECT_EQ(e["empresa"], 2) << e.dump();
  EXPECT_NE(e["pacote"].get<std::string>().find(" - empresa 2 - 06-2025"), std::string::npos) << e.dump();
  // The selection confirmed again (another tab) renames nothing.
  ASSERT_EQ(ana.Pedir("POST", "/api/selecao", R"({"CodigoEmpresa":"1","CodigoPerCalculo":"2"})").status, 200);
  const json lista = ana.Pedir("GET", "/api/execucoes").Json()["execucoes"];
  ASSERT_EQ(lista.size(), 2u);
  for (const json& x : lista) {
    EXPECT_EQ(x["empresa"], 2) << x.dump();
    EXPECT_EQ(x["empresas"], json({2})) << x.dump();
    EXPECT_NE(x["pacote"].get<std::string>().find(" - empresa 2"), std::string::npos) << x.dump();
  }
  // Several companies: "empresas 1 e 2".
  const auto v = ana.Pedir("POST", "/api/execucoes",
                           R"({"tela":"TnMoxDPHoleriteRelGrafico","pdf":true,"itens":{"pEmpresaAtiva":"1",)"
                           R"("pCodigoEmpresa":"1,2","pCodigoPerCalculo":"2"}})");
  ASSERT_EQ(v.status, 201) << v.corpo;
  const json ev = ana.Esperar(v.Json()["id"]);
  EXPECT_EQ(ev["empresas"], json({1, 2})) << ev.dump();
  EXPECT_NE(ev["pacote"].get<std::string>().find(" - empresas 1 e 2"), std::string::npos) << ev.dump();
}

}  // namespace
