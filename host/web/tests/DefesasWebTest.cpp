// The web interface against clients that try to lock clerks out or into
// another's session: clients that pipeline requests and never read, bodies
// of many keys, login floods with fresh codes, a session cookie set twice
// by another page of the host, runs started at once against the cap, files
// sent that are not base64, children that would inherit the server's
// sockets.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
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
using teste::AguardarCondicao;
using teste::TClienteWeb;
using teste::TServidorWeb;

class DefesasWeb : public teste::TCasoWeb {
 protected:
  void Iniciar(const std::string& limites = {}) { TCasoWeb::Iniciar("folha-web-def-", limites); }
  static std::string Pergunta(int codigo) {
    return json{{"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", std::to_string(codigo)}}}}.dump();
  }
};

// Connections of the server's port, on the server's side, holding bytes the
// peer has not taken (read from /proc/net/tcp: tx_queue).
int ConexoesComRespostaPendente(int porta) {
  std::ifstream f("/proc/net/tcp");
  std::string linha;
  std::getline(f, linha);
  int n = 0;
  while (std::getline(f, linha)) {
    std::istringstream campos(linha);
    std::string sl, local, remoto, estado, filas;
    campos >> sl >> local >> remoto >> estado >> filas;
    const auto dois = local.find(':');
    if (dois == std::string::npos || std::stoi(local.substr(dois + 1), nullptr, 16) != porta) continue;
    if (estado != "01") continue;  // established
    if (std::stoul(filas.substr(0, filas.find(':')), nullptr, 16) > 0) ++n;
  }
  return n;
}

// A socket from `origem` whose receive buffer is as small as the system
// allows, connected to the server.
std::unique_ptr<asio::ip::tcp::socket> SemLer(asio::io_context& ioc, const std::string& origem, int porta) {
  auto s = std::make_unique<asio::ip::tcp::socket>(ioc);
  s->open(asio::ip::tcp::v4());
  const int minimo = 1;
  ::setsockopt(s->native_handle(), SOL_SOCKET, SO_RCVBUF, &minimo, sizeof minimo);
  s->bind({asio::ip::make_address(origem), 0});
  s->connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
  return s;
}

std::string Pedidos(int porta, int quantos) {
  std::string r;
  for (int i = 0; i < quantos; ++i)
    r += "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(porta) + "\r\n\r\n";
  return r;
}

// Wrong logins of `usuario`, pipelined after three pages.
std::string PaginasELogins(int porta, int usuario) {
  std::string r = Pedidos(porta, 3);
  const std::string corpo = json{{"usuario", usuario}, {"senha", "senha-errada"}}.dump();
  for (int i = 0; i < 4; ++i)
    r += "POST /api/sessao HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(porta) +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(corpo.size()) +
         "\r\n\r\n" + corpo;
  return r;
}

// Where the eight non-reading clients connect from: two per address (the cap
// of one address), one beside the clerks.
const char* const kOrigens[] = {"127.0.0.1", "127.0.0.2", "127.0.0.2", "127.0.0.3",
                                "127.0.0.3", "127.0.0.4", "127.0.0.4", "127.0.0.5"};
constexpr const char* kLimitesSemLer =
    "Conexoes=8,ConexoesPorEndereco=2,SegundosEscrita=600,SegundosOcioso=600,SegundosPedido=600";

// The clerks beside the non-reading clients: three requests answered, and
// Bia's login not slowed by the wrong logins pipelined behind unsent pages.
void ClerksSaoAtendidos(int porta, const std::string& log) {
  for (int i = 0; i < 3; ++i) {
    TClienteWeb c(porta);
    teste::TRespostaHttp r;
    ASSERT_NO_THROW(r = c.Pedir("GET", "/api/sessao")) << "request " << i << "\n" << log;
    EXPECT_EQ(r.status, 401);
  }
  TClienteWeb bia(porta);
  teste::TRespostaHttp r;
  ASSERT_NO_THROW(r = bia.Entrar(9, teste::kSenhaBia));
  EXPECT_EQ(r.status, 200) << r.corpo;
}

TEST_F(DefesasWeb, ClientsThatPipelineAndNeverReadGiveWayToTheClerks) {
  Iniciar(kLimitesSemLer);
  const int porta = servidor_->Porta();
  asio::io_context ioc;
  std::vector<std::unique_ptr<asio::ip::tcp::socket>> mudos;
  for (const char* origem : kOrigens) {
    mudos.push_back(SemLer(ioc, origem, porta));
    // As much as the kernel takes at once; the rest is never sent.
    mudos.back()->non_blocking(true);
    const std::string pedidos = mudos.size() == 1 ? PaginasELogins(porta, 9) : Pedidos(porta, 2000);
    boost::system::error_code ec;
    mudos.back()->write_some(asio::buffer(pedidos), ec);
  }
  // Every connection holds an answer its client does not take.
  ASSERT_TRUE(AguardarCondicao([&] { return ConexoesComRespostaPendente(porta) >= 8; }))
      << ConexoesComRespostaPendente(porta);
  ClerksSaoAtendidos(porta, servidor_->Log());
}

TEST(DefesasWebTls, UnderTlsClientsThatPipelineAndNeverReadGiveWayToTheClerks) {
  std::string molde = (fs::temp_directory_path() / "folha-web-def-tls-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path pasta = molde;
  const std::string tls = teste::OpcoesTls(pasta.string());
  ASSERT_FALSE(tls.empty());
  {
    TServidorWeb srv((pasta / "srv").string(), "--endereco 127.0.0.1 " + tls, {}, kLimitesSemLer);
    const int porta = srv.Porta();
    asio::io_context ioc;
    asio::ssl::context ctx(asio::ssl::context::tls_client);
    ctx.set_verify_mode(asio::ssl::verify_none);
    std::vector<std::unique_ptr<asio::ssl::stream<asio::ip::tcp::socket>>> mudos;
    for (const char* origem : kOrigens) {
      auto s = std::make_unique<asio::ssl::stream<asio::ip::tcp::socket>>(
          std::move(*SemLer(ioc, origem, porta)), ctx);
      s->handshake(asio::ssl::stream_base::client);
      asio::write(*s, asio::buffer(mudos.empty() ? PaginasELogins(porta, 9) : Pedidos(porta, 1000)));
      mudos.push_back(std::move(s));
    }
    ASSERT_TRUE(AguardarCondicao([&] { return ConexoesComRespostaPendente(porta) >= 8; }))
        << ConexoesComRespostaPendente(porta);
    // The clerks speak TLS too (curl): answered, and the session cookie is
    // bound to this host ("__Host-").
    const std::string url = "https://127.0.0.1:" + std::to_string(porta);
    for (int i = 0; i < 3; ++i) {
      FILE* p = ::popen(("curl -sk -o /dev/null -w '%{http_code}' " + url + "/api/sessao").c_str(), "r");
      ASSERT_NE(p, nullptr);
      char buf[64] = {};
      const std::size_t n = std::fread(buf, 1, sizeof buf - 1, p);
      ::pclose(p);
      EXPECT_EQ(std::string(buf, n), "401") << "request " << i << "\n" << srv.Log();
    }
    const std::string corpo = json{{"usuario", 9}, {"senha", teste::kSenhaBia}}.dump();
    FILE* p = ::popen(("curl -sk -D - -o /dev/null -H 'Content-Type: application/json' -d '" + corpo + "' " +
                       url + "/api/sessao")
                          .c_str(),
                      "r");
    ASSERT_NE(p, nullptr);
    std::string cabecalhos;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) cabecalhos.append(buf, n);
    ::pclose(p);
    EXPECT_EQ(cabecalhos.rfind("HTTP/1.1 200", 0), 0u) << cabecalhos;
    EXPECT_NE(cabecalhos.find("Set-Cookie: __Host-folha_sessao_" + std::to_string(porta) + "="),
              std::string::npos)
        << cabecalhos;
  }
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

TEST_F(DefesasWeb, BodiesOfManyKeysAreRefusedAndALoginBodyHasAFewKB) {
  Iniciar();
  TClienteWeb ana = Ana();
  json itens = json::object();
  for (int i = 0; i < 5000; ++i) itens["p" + std::to_string(i)] = "1";
  const auto r =
      ana.Pedir("POST", "/api/execucoes", json{{"tela", "TnTstWebPergunta"}, {"itens", itens}}.dump());
  EXPECT_EQ(r.status, 400) << r.corpo.substr(0, 300);
  EXPECT_NE(r.corpo.find("mais de 1000 membros"), std::string::npos) << r.corpo.substr(0, 300);
  // A list as long is refused alike.
  std::string botoes = "\"Gravar\"";
  for (int i = 0; i < 1500; ++i) botoes += ",\"Gravar\"";
  const auto lista =
      ana.Pedir("POST", "/api/execucoes", "{\"tela\":\"TnTstWebPergunta\",\"botoes\":[" + botoes + "]}");
  EXPECT_EQ(lista.status, 400) << lista.corpo.substr(0, 300);
  // A login of many keys: refused by its size before it is read.
  std::string login = "{\"usuario\":7,\"senha\":\"x\"";
  for (int i = 0; i < 20000; ++i) login += ",\"k" + std::to_string(i) + "\":1";
  login += "}";
  TClienteWeb c(servidor_->Porta());
  const auto l = c.Pedir("POST", "/api/sessao", login, false);
  EXPECT_EQ(l.status, 413) << l.corpo;
  // A repeated key keeps its last value (as any JSON reader).
  const auto dup =
      c.Pedir("POST", "/api/sessao",
              "{\"usuario\":7,\"senha\":\"x\",\"senha\":\"" + std::string(teste::kSenhaAna) + "\"}", false);
  EXPECT_EQ(dup.status, 200) << dup.corpo;
}

TEST_F(DefesasWeb, ALoginFloodWithFreshCodesIsRefusedAndTheClerksAreServed) {
  Iniciar("ConferenciasSenha=2");
  TClienteWeb ana = Ana();
  std::vector<std::future<teste::TRespostaHttp>> ataque;
  for (int i = 0; i < 40; ++i)
    ataque.push_back(std::async(std::launch::async, [this, i] {
      TClienteWeb c(servidor_->Porta(), "127.0.0." + std::to_string(2 + i % 4));
      return c.Entrar(5000 + i, "senha-errada");
    }));
  // The clerk's requests are answered meanwhile.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ana.Pedir("GET", "/api/sessao").status, 200);
  int conferidas = 0, recusadas = 0;
  for (auto& a : ataque) {
    const teste::TRespostaHttp r = a.get();
    if (r.status == 401) {
      ++conferidas;
    } else {
      EXPECT_TRUE(r.status == 429 || r.status == 503) << r.status << " " << r.corpo;
      EXPECT_GE(std::stoi(r.cabecalhos.count("retry-after") ? r.cabecalhos.at("retry-after") : "0"), 1)
          << r.corpo;
      ++recusadas;
    }
  }
  // Codes with no account share the free attempts.
  EXPECT_LE(conferidas, 3);
  EXPECT_EQ(conferidas + recusadas, 40);
  // The clerks log in as before.
  TClienteWeb bia(servidor_->Porta());
  EXPECT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
}

// A password check held (the server's FOLHA_WEB_SEGURAR_SENHA) does not hold
// the clerks' requests.
TEST_F(DefesasWeb, APasswordBeingCheckedDoesNotHoldTheOtherRequests) {
  const fs::path fifo = Fifo("senha");
  ::setenv("FOLHA_WEB_SEGURAR_SENHA", fifo.c_str(), 1);
  Iniciar();
  ::unsetenv("FOLHA_WEB_SEGURAR_SENHA");
  // Opening the FIFO waits for the check to reach it; a line lets it go.
  auto soltar = [&] { std::ofstream(fifo) << "\n"; };
  TClienteWeb ana(servidor_->Porta());
  auto entrada = std::async(std::launch::async, [&] { return ana.Entrar(7, teste::kSenhaAna).status; });
  soltar();
  ASSERT_EQ(entrada.get(), 200);
  auto ataque = std::async(std::launch::async, [this] {
    TClienteWeb c(servidor_->Porta());
    return c.Entrar(9, "senha-errada").status;
  });
  {
    std::ofstream segura(fifo);  // the check is held while this is open
    auto pedido = std::async(std::launch::async, [&] { return ana.Pedir("GET", "/api/sessao").status; });
    // A generous guard: a request held behind the check would never end.
    const bool atendido = pedido.wait_for(std::chrono::seconds(120)) == std::future_status::ready;
    EXPECT_TRUE(atendido) << "the clerk's request waits for the password check";
    segura << "\n";
    segura.close();
    EXPECT_EQ(pedido.get(), 200);
  }
  EXPECT_EQ(ataque.get(), 401);
}

TEST_F(DefesasWeb, WrongPasswordsFromAnotherAddressDoNotLockTheClerkOut) {
  // 127.0.0.2 taken as another machine's address (the server's seam).
  ::setenv("FOLHA_WEB_ENDERECOS_EXTERNOS", "127.0.0.2", 1);
  Iniciar();
  ::unsetenv("FOLHA_WEB_ENDERECOS_EXTERNOS");
  TClienteWeb outro(servidor_->Porta(), "127.0.0.2");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(outro.Entrar(7, "senha-errada").status, 401);
  EXPECT_EQ(outro.Entrar(7, "senha-errada").status, 429);
  EXPECT_EQ(outro.Entrar(7, teste::kSenhaAna).status, 429) << "that address still waits";
  TClienteWeb ana(servidor_->Porta());
  EXPECT_EQ(ana.Entrar(7, teste::kSenhaAna).status, 200);
}

TEST_F(DefesasWeb, ASessionCookieSentTwiceIsRefusedAndBothAreCleared) {
  Iniciar();
  TClienteWeb ana = Ana();
  TClienteWeb bia(servidor_->Porta());
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  // The session's answer carries no CSRF token (given at login only).
  const auto sessao = ana.Pedir("GET", "/api/sessao");
  ASSERT_EQ(sessao.status, 200);
  EXPECT_FALSE(sessao.Json().contains("csrf")) << sessao.corpo;
  EXPECT_EQ(sessao.Json()["usuario"]["codigo"], 7);
  // Bia's cookie set for /api by a page on another port, beside Ana's.
  const std::string propria = ana.Cookie();
  TClienteWeb atacada(servidor_->Porta());
  atacada.Cookie() = bia.Cookie() + "; " + propria;
  const auto r = atacada.Pedir("GET", "/api/sessao");
  EXPECT_EQ(r.status, 401) << r.corpo;
  const std::string nome = propria.substr(0, propria.find('='));
  std::set<std::string> caminhos;
  for (const std::string& c : r.cookies) {
    EXPECT_EQ(c.rfind(nome + "=;", 0), 0u) << c;
    EXPECT_NE(c.find("Max-Age=0"), std::string::npos) << c;
    const auto p = c.find("Path=");
    if (p != std::string::npos) caminhos.insert(c.substr(p + 5, c.find(';', p) - p - 5));
  }
  EXPECT_TRUE(caminhos.count("/") && caminhos.count("/api")) << r.cookies.size();
  // Neither session goes on.
  EXPECT_EQ(ana.Pedir("GET", "/api/sessao").status, 401);
  EXPECT_EQ(bia.Pedir("GET", "/api/sessao").status, 401);
}

TEST_F(DefesasWeb, RunsStartedAtOnceAreCountedOnceByTheCap) {
  Iniciar("ExecucoesPorUsuario=4,Execucoes=16");
  TClienteWeb ana = Ana();
  std::vector<std::future<teste::TRespostaHttp>> inicios;
  for (int i = 1; i <= 20; ++i)
    inicios.push_back(std::async(std::launch::async, [&ana, i] {
      TClienteWeb c = ana;
      return c.Pedir("POST", "/api/execucoes", Pergunta(100 + i));  // each waits on its question
    }));
  std::vector<std::string> ids;
  int recusadas = 0;
  for (auto& f : inicios) {
    const auto r = f.get();
    if (r.status == 201)
      ids.push_back(r.Json()["id"]);
    else
      recusadas += r.status == 429;
  }
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_EQ(recusadas, 16);
  for (const std::string& id : ids) ana.Pedir("DELETE", "/api/execucoes/" + id);
  for (const std::string& id : ids) EXPECT_EQ(ana.Esperar(id)["estado"], "cancelada");
}

// Runs of one user still starting (held through the server's
// FOLHA_WEB_SEGURAR_INICIO once their places are reserved) count against
// the user's cap: of three started at once, two are held and one refused.
TEST_F(DefesasWeb, RunsOfOneUserStillStartingCountAgainstTheUsersCap) {
  const fs::path fifo = Fifo("inicio");
  ::setenv("FOLHA_WEB_SEGURAR_INICIO", fifo.c_str(), 1);
  Iniciar("ExecucoesPorUsuario=2,Execucoes=16");
  ::unsetenv("FOLHA_WEB_SEGURAR_INICIO");
  TClienteWeb ana = Ana();
  std::atomic<int> respondidos{0};
  std::vector<std::future<teste::TRespostaHttp>> inicios;
  for (int i = 1; i <= 3; ++i)
    inicios.push_back(std::async(std::launch::async, [&ana, &respondidos, i] {
      TClienteWeb c = ana;
      teste::TRespostaHttp r = c.Pedir("POST", "/api/execucoes", Pergunta(200 + i));
      ++respondidos;
      return r;
    }));
  // Each request is either answered or held at the seam (the server's log
  // says so) before the held ones are let go.
  const auto retidos = [&] {
    const std::string log = servidor_->Log();
    int n = 0;
    for (auto p = log.find("retido"); p != std::string::npos; p = log.find("retido", p + 1)) ++n;
    return n;
  };
  while (retidos() + respondidos < 3) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(retidos(), 2);
  // A line for each held run that has opened the FIFO, until all are
  // answered (a run may reach the FIFO after another took the line).
  while (respondidos < 3) {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
      EXPECT_EQ(::write(fd, "\n", 1), 1);
      ::close(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::vector<std::string> ids;
  int recusadas = 0;
  for (auto& f : inicios) {
    const auto r = f.get();
    if (r.status == 201)
      ids.push_back(r.Json()["id"]);
    else if (r.status == 429) {
      ++recusadas;
      EXPECT_EQ(r.Json().value("erro", ""),
                "Você já tem 2 execuções em andamento: aguarde uma terminar (ou cancele-a) antes de iniciar "
                "outra.");
    }
  }
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_EQ(recusadas, 1);
  for (const std::string& id : ids) ana.Pedir("DELETE", "/api/execucoes/" + id);
  for (const std::string& id : ids) EXPECT_EQ(ana.Esperar(id)["estado"], "cancelada");
}

TEST_F(DefesasWeb, FilesThatAreNotBase64OrTooLargeAre422AndBodiesPastTheCap413) {
  Iniciar();
  TClienteWeb ana = Ana();
  const fs::path runs = pasta_ / "out" / "web";
  auto pastas = [&] {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(runs)) n += e.is_directory();
    return n;
  };
  const std::size_t antes = pastas();
  for (const char* conteudo : {"YQ==YQ==", "====", "YQ=A", "Y===", "YWJj\nZGVm"}) {
    const json corpo = {
        {"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", "5"}}}, {"arquivos", {{"dados.txt", conteudo}}}};
    const auto r = ana.Pedir("POST", "/api/execucoes", corpo.dump());
    EXPECT_EQ(r.status, 422) << conteudo << ": " << r.corpo;
  }
  // A file past the cap of the files sent (6 MB) is told so.
  const std::string grande(6 * 1024 * 1024 + 3, 'a');
  std::string b64;
  for (std::size_t i = 0; i < grande.size(); i += 3) b64 += "YWFh";
  const json corpo = {
      {"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", "5"}}}, {"arquivos", {{"a.txt", b64}}}};
  const auto r = ana.Pedir("POST", "/api/execucoes", corpo.dump());
  EXPECT_EQ(r.status, 422) << r.corpo;
  EXPECT_NE(r.corpo.find("Arquivos enviados demais"), std::string::npos) << r.corpo;
  // A body past the server's cap is answered 413, not cut.
  const auto enorme = ana.Pedir("POST", "/api/execucoes", "\"" + std::string(20 * 1024 * 1024, 'a') + "\"");
  EXPECT_EQ(enorme.status, 413) << enorme.corpo;
  EXPECT_EQ(pastas(), antes) << "no run folder left behind";
  // A panel's evaluation of more text than a command line takes: 422.
  json itens = json::object();
  for (int i = 0; i < 300; ++i) itens["p" + std::to_string(i)] = std::string(16 * 1024, 'x');
  const auto av = ana.Pedir("POST", "/api/telas/TnTstWebPergunta/avaliar", json{{"itens", itens}}.dump());
  EXPECT_EQ(av.status, 422) << av.corpo.substr(0, 300);
  EXPECT_NE(av.corpo.find("KB no total"), std::string::npos) << av.corpo.substr(0, 300);
}

// The sockets (their inodes) a process has open.
std::set<std::string> Sockets(int pid) {
  std::set<std::string> r;
  const fs::path fd = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code ec;
  for (fs::directory_iterator it(fd, ec), fim; !ec && it != fim; it.increment(ec)) {
    const std::string alvo = fs::read_symlink(it->path(), ec).string();
    if (!ec && alvo.rfind("socket:", 0) == 0) r.insert(alvo);
  }
  return r;
}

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

TEST_F(DefesasWeb, ARunDoesNotInheritTheServersSockets) {
  Iniciar();
  TClienteWeb ana = Ana();
  // Another clerk's connection open meanwhile.
  asio::io_context ioc;
  asio::ip::tcp::socket aberta(ioc);
  aberta.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(servidor_->Porta())});
  const auto r = ana.Pedir("POST", "/api/execucoes", Pergunta(3));
  ASSERT_EQ(r.status, 201) << r.corpo;
  const std::string id = r.Json()["id"];
  ASSERT_EQ(ana.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
  const std::set<std::string> doServidor = Sockets(servidor_->Pid());
  ASSERT_FALSE(doServidor.empty());
  const std::vector<int> filhos = Filhos(servidor_->Pid());
  ASSERT_FALSE(filhos.empty());
  for (int filho : filhos)
    for (const std::string& s : Sockets(filho))
      EXPECT_EQ(doServidor.count(s), 0u) << "the child " << filho << " holds the server's " << s;
  ana.Pedir("DELETE", "/api/execucoes/" + id);
  EXPECT_EQ(ana.Esperar(id)["estado"], "cancelada");
}

// A client's wrong input, on every route, is a 4xx that names what was
// wrong: a company or period the database does not have, a selection's
// name no module knows, a body or a query that is no UTF-8; no run starts.
TEST_F(DefesasWeb, AClientsWrongInputIsRefusedNamingItOnEveryRoute) {
  Iniciar();
  TClienteWeb ana = Ana();
  const std::string ruim = "{\"tela\":\"TnmoxDPCalculo\xff\"}";
  const json calculo = {{"tela", "TnmoxDPCalculo"}};
  auto comSelecao = [](json corpo, const json& selecao) {
    corpo["selecao"] = selecao;
    return corpo.dump();
  };
  const json empresa99 = {{"CodigoEmpresa", "99"}, {"CodigoPerCalculo", "2"}};
  const json periodo99 = {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "99"}};
  const json semEmpresa = {{"CodigoPerCalculo", "2"}};
  const char* const kPeriodoSemEmpresa =
      "Período de cálculo 2 sem empresa: o período é de uma empresa; informe a empresa da seleção "
      "(CodigoEmpresa) junto com ele.";
  const struct {
    const char* metodo;
    std::string alvo, corpo;
    int status;
    const char* trecho;
  } casos[] = {
      {"POST", "/api/selecao", R"({"CodigoEmpresa":"999999999"})", 422, "Empresa 999999999 não cadastrada."},
      {"POST", "/api/selecao", periodo99.dump(), 422, "Período de cálculo 99 não cadastrado na empresa 1."},
      {"POST", "/api/selecao", R"({"Xpto":"1"})", 422, "Parâmetro de seleção desconhecido: Xpto"},
      // true is no company (it read as 1).
      {"POST", "/api/selecao", R"({"CodigoEmpresa":true})", 422,
       "O valor da seleção CodigoEmpresa deve ser um código (número inteiro): true."},
      {"POST", "/api/execucoes", comSelecao(calculo, {{"CodigoEmpresa", false}}), 422,
       "O valor da seleção CodigoEmpresa deve ser um código (número inteiro): false."},
      // A list is no code, and the words do not offer true/false.
      {"POST", "/api/selecao", R"({"CodigoEmpresa":["1"]})", 422,
       "O valor da seleção CodigoEmpresa deve ser um código (número inteiro), em texto ou número: uma lista "
       "não é aceita."},
      {"POST", "/api/selecao", R"({"CodigoPerCalculo":{"a":1}})", 422, "em texto ou número: um objeto não"},
      // A period without its company names nothing.
      {"POST", "/api/selecao", R"({"CodigoEmpresa":null,"CodigoPerCalculo":"2"})", 422, kPeriodoSemEmpresa},
      {"GET", "/api/menu?selecao.CodigoPerCalculo=2", "", 422, kPeriodoSemEmpresa},
      {"GET", "/api/menu/busca?texto=folha&selecao.CodigoEmpresa=&selecao.CodigoPerCalculo=2", "", 422,
       kPeriodoSemEmpresa},
      {"GET", "/api/telas/TnmoxDPCalculo?selecao.CodigoPerCalculo=2", "", 422, kPeriodoSemEmpresa},
      {"POST", "/api/telas/TnmoxDPEventoFixoMultiplo/pesquisa/Funcs", comSelecao(json::object(), semEmpresa),
       422, kPeriodoSemEmpresa},
      {"POST", "/api/execucoes", comSelecao(calculo, semEmpresa), 422, kPeriodoSemEmpresa},
      {"POST", "/api/selecao", ruim, 400, "O corpo do pedido não é texto UTF-8 válido (byte 24)"},
      {"POST", "/api/selecao", "{\"CodigoEmpresa\":", 400, "O corpo do pedido não é um JSON válido"},
      {"GET", "/api/menu?selecao.CodigoEmpresa=99", "", 422, "Empresa 99 não cadastrada."},
      {"GET", "/api/menu/busca?texto=folha&selecao.CodigoEmpresa=1&selecao.CodigoPerCalculo=99", "", 422,
       "Período de cálculo 99 não cadastrado na empresa 1."},
      {"GET", "/api/menu/busca?texto=%ff", "", 422, "O texto de busca não é texto UTF-8 válido."},
      {"GET", "/api/telas/TnmoxDPCalculo?selecao.CodigoEmpresa=99", "", 422, "Empresa 99 não cadastrada."},
      {"GET", "/api/telas/TnmoxDPCalculo?selecao.CodigoEmpresa=%ff", "", 422, "CodigoEmpresa"},
      {"GET", "/api/telas/TnmoxDPCalculo?selecao.Xpto=1", "", 422, "Parâmetro de seleção desconhecido: Xpto"},
      {"GET", "/api/menu?selecao.Xpto=1", "", 422, "Parâmetro de seleção desconhecido: Xpto"},
      {"POST", "/api/telas/TnmoxDPCalculo/avaliar", comSelecao(json::object(), empresa99), 422,
       "Empresa 99 não cadastrada."},
      {"POST", "/api/telas/TnmoxDPEventoFixoMultiplo/pesquisa/Funcs", comSelecao(json::object(), periodo99),
       422, "Período de cálculo 99 não cadastrado na empresa 1."},
      {"GET", "/api/consultas/ResultadoFolhaDemo01?CODIGOEMPRESA=%ff&CODIGOPERCALCULO=2", "", 422,
       "Valor de CODIGOEMPRESA não é texto UTF-8 válido."},
      {"POST", "/api/execucoes", comSelecao(calculo, empresa99), 422, "Empresa 99 não cadastrada."},
      {"POST", "/api/execucoes", comSelecao(calculo, periodo99), 422,
       "Período de cálculo 99 não cadastrado na empresa 1."},
      {"POST", "/api/execucoes", comSelecao(calculo, {{"Xpto", "1"}}), 422,
       "Parâmetro de seleção desconhecido: Xpto"},
      {"POST", "/api/execucoes", ruim, 400, "O corpo do pedido não é texto UTF-8 válido (byte 24)"},
      {"POST", "/api/sessao", "{\"usuario\":7,\"senha\":\"\xc3\"}", 400, "não é texto UTF-8 válido"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.metodo) + " " + c.alvo + " " + c.corpo);
    const auto r = ana.Pedir(c.metodo, c.alvo, c.corpo);
    EXPECT_EQ(r.status, c.status) << r.corpo;
    EXPECT_NE(r.Json().value("erro", "").find(c.trecho), std::string::npos) << r.corpo;
    EXPECT_EQ(r.Json().value("erro", "").find("precisa da empresa"), std::string::npos) << r.corpo;
    EXPECT_EQ(r.Json().value("erro", "").find("true/false"), std::string::npos) << r.corpo;
    EXPECT_EQ(r.Json().value("erro", "").find("não configurada"), std::string::npos) << r.corpo;
  }
  // The refused runs left nothing, the company's own refused at once.
  const json lista = ana.Pedir("GET", "/api/execucoes").Json();
  for (const json& e : lista["execucoes"]) EXPECT_NE(e["empresa"], 99) << e.dump();
}

}  // namespace
