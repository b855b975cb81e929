// The monitor's service over loopback: every operation, the key, the
// connection count, two clients at once and the port errors.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <arpa/inet.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <netinet/in.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <iostream>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "relaymon/monitor/EscrituracaoServer.h"

namespace {

using relaymon::TClienteEscrituracao;
using relaymon::TStatusServico;
using relaymon::TnTipoServico;

const std::string kChave = "0A1B2C3D-0123456789AB";

// Runs `f` on another thread (a worker) while this thread, the main loop,
// serves the calls handed to it.
template <class F>
auto ComoTrabalhador(relaymon::TFilaUI& fila, F f) {
  auto fut = std::async(std::launch::async, f);
  while (fut.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) fila.Processar(5);
  return fut.get();
}

class RelaymonServidor : public ::testing::Test {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    banco_->Abrir();
    for (int id : {1, 2})
      pl::ExecutarSQLDireto("insert into INSTANCIASERVICOESOCIALREINF (IDSERVICO, SERVICO, CODIGOEMPRESAINICIAL, "
                            "CODIGOEMPRESAFINAL, STATUSSERVICOESCRITURACAO) values (:a, 1, 1, 5, 3)",
                            pl::Variant(id));
    ger_ = std::make_unique<relaymon::TnMoxEscrituracaoGerenciadorServicos>(lista_, fila_, nullptr,
                                                                            relaymon::TRelogio{}, false);
    ger_->Executar();
    relaymon::TOpcoesServidor op;
    op.Porta = "0";
    op.Chave = kChave;
    srv_ = std::make_unique<relaymon::TnMoxEscrituracaoServer>(fila_, ger_.get(), op);
    srv_->OnLinhaLog = [this](TnTipoServico t, const std::string& l) { logs_.emplace_back(t, l); };
    porta_ = std::to_string(srv_->PortaEmUso());
  }
  void TearDown() override {
    srv_.reset();
    ger_.reset();
    pl::FecharConexao();
  }
  TStatusServico NaLista(int id) { return lista_.Localizar(id)->Status; }
  int NaTabela(int id) {
    return pl::ExecutarSQL("select STATUSSERVICOESCRITURACAO from INSTANCIASERVICOESOCIALREINF where IDSERVICO = :i",
                           pl::Variant(id))
        ->FieldByName("STATUSSERVICOESCRITURACAO")
        ->AsInteger();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  relaymon::TListaServicos lista_;
  relaymon::TFilaUI fila_;
  std::unique_ptr<relaymon::TnMoxEscrituracaoGerenciadorServicos> ger_;
  std::unique_ptr<relaymon::TnMoxEscrituracaoServer> srv_;
  std::vector<std::pair<TnTipoServico, std::string>> logs_;
  std::string porta_;
};

TEST_F(RelaymonServidor, OperacoesDoServicoMudamOsStatus) {
  TClienteEscrituracao c("127.0.0.1", porta_, kChave);
  ComoTrabalhador(fila_, [&] { c.RegistrarServico(1); });
  EXPECT_EQ(NaLista(1), TStatusServico::Executando);
  EXPECT_EQ(NaTabela(1), 1);

  // Continue: the first Status delivers 0 (row "Iniciando"), the next 1.
  srv_->Servico().ContinuarClient(1);
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return c.Status(1); }), TStatusServico::Iniciando);
  EXPECT_EQ(NaLista(1), TStatusServico::Iniciando);
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return c.Status(1); }), TStatusServico::Executando);
  EXPECT_EQ(NaLista(1), TStatusServico::Executando);

  srv_->Servico().PararClient(1);
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return c.Status(1); }), TStatusServico::Pausado);
  EXPECT_EQ(NaTabela(1), 2);

  // Deregister: row 3, the order stays and a later Status brings it back.
  ComoTrabalhador(fila_, [&] { c.DesregistrarServico(1); });
  EXPECT_EQ(NaLista(1), TStatusServico::Finalizado);
  EXPECT_EQ(srv_->Servico().Ordem(1), TStatusServico::Pausado);
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return c.Status(1); }), TStatusServico::Pausado);
  EXPECT_EQ(NaLista(1), TStatusServico::Pausado);

  // An id never registered reads 1 and is set running.
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return c.Status(2); }), TStatusServico::Executando);
  EXPECT_EQ(NaLista(2), TStatusServico::Executando);
  EXPECT_FALSE(srv_->Servico().TemOrdem(2));

  ComoTrabalhador(fila_, [&] { c.Logar(TnTipoServico::EFDReinf, "linha de teste"); });
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_EQ(logs_[0].first, TnTipoServico::EFDReinf);
  EXPECT_EQ(logs_[0].second, "linha de teste");

  ComoTrabalhador(fila_, [&] { c.EncerrarClient(1); });
  EXPECT_EQ(srv_->Servico().Ordem(1), TStatusServico::Finalizado);
  ComoTrabalhador(fila_, [&] { c.ContinuarClient(1); });
  ComoTrabalhador(fila_, [&] { c.EncerrarAplicacao(); });
  EXPECT_EQ(srv_->Servico().Ordem(1), TStatusServico::Finalizado);
  EXPECT_FALSE(srv_->Servico().TemOrdem(2));  // never ordered: not added
}

TEST_F(RelaymonServidor, EncerrarAplicacaoSemOrdensNaoMudaNada) {
  srv_->Servico().EncerrarAplicacao();
  EXPECT_FALSE(srv_->Servico().TemOrdem(1));
  EXPECT_FALSE(srv_->Servico().TemOrdem(2));
  EXPECT_EQ(NaLista(1), TStatusServico::Finalizado);
}

TEST_F(RelaymonServidor, ChaveAusenteOuErradaRecusada) {
  TClienteEscrituracao c("127.0.0.1", porta_, kChave);
  const std::string vazia, errada = "0A1B2C3D-0123456789AC";
  for (const std::string* k : {&vazia, &errada}) {
    auto r = ComoTrabalhador(fila_, [&] { return c.Chamar("RegistrarServico", "{\"AIdServico\":1}", k); });
    EXPECT_EQ(r.first, 401);
  }
  EXPECT_EQ(NaLista(1), TStatusServico::Finalizado);
  EXPECT_FALSE(srv_->Servico().TemOrdem(1));
  // Malformed bodies: refused, nothing changed.
  auto r = ComoTrabalhador(fila_, [&] { return c.Chamar("RegistrarServico", "{nada", nullptr); });
  EXPECT_EQ(r.first, 400);
  r = ComoTrabalhador(fila_, [&] { return c.Chamar("RegistrarServico", "{\"AIdServico\":\"x\"}", nullptr); });
  EXPECT_EQ(r.first, 400);
  r = ComoTrabalhador(fila_, [&] { return c.Chamar("Inexistente", "{}", nullptr); });
  EXPECT_EQ(r.first, 404);
  EXPECT_FALSE(srv_->Servico().TemOrdem(1));
}

TEST_F(RelaymonServidor, LogsDoMonitorLidosNoLacoPrincipal) {
  TClienteEscrituracao c("127.0.0.1", porta_, kChave);
  // Without the monitor's lists the operation is refused.
  EXPECT_THROW(ComoTrabalhador(fila_, [&] { return c.Logs(TnTipoServico::EFDReinf); }), std::runtime_error);
  std::vector<TnTipoServico> pedidos;
  srv_->OnLerLogs = [&](TnTipoServico t) {
    EXPECT_TRUE(fila_.NaThreadUI());
    pedidos.push_back(t);
    return std::vector<std::string>{"primeira", "segunda"};
  };
  const auto linhas = ComoTrabalhador(fila_, [&] { return c.Logs(TnTipoServico::EFDReinf); });
  EXPECT_EQ(linhas, (std::vector<std::string>{"primeira", "segunda"}));
  EXPECT_EQ(pedidos, std::vector<TnTipoServico>{TnTipoServico::EFDReinf});
  const auto r = ComoTrabalhador(fila_, [&] { return c.Chamar("Logs", "{\"ATipoServico\":7}", nullptr); });
  EXPECT_EQ(r.first, 400);
  srv_->OnLerLogs = nullptr;
}

TEST_F(RelaymonServidor, ContaConexoesEDoisClientesAoMesmoTempo) {
  int ultimo = -1;
  srv_->OnConexoes = [&](int n) { ultimo = n; };
  {
    auto a = std::make_unique<TClienteEscrituracao>("127.0.0.1", porta_, kChave);
    auto b = std::make_unique<TClienteEscrituracao>("127.0.0.1", porta_, kChave);
    ComoTrabalhador(fila_, [&] {
      auto fa = std::async(std::launch::async, [&] {
        for (int i = 0; i < 20; ++i) a->Status(1);
        a->RegistrarServico(1);
      });
      auto fb = std::async(std::launch::async, [&] {
        for (int i = 0; i < 20; ++i) b->Status(2);
        b->RegistrarServico(2);
      });
      fa.get();
      fb.get();
    });
    EXPECT_EQ(srv_->ConnectionCount(), 2);
    // The count reaches the status bar through the main loop.
    for (int i = 0; i < 200 && ultimo != 2; ++i) fila_.Processar(10);
    EXPECT_EQ(ultimo, 2);
    EXPECT_EQ(NaTabela(1), 1);
    EXPECT_EQ(NaTabela(2), 1);
  }
  for (int i = 0; i < 200 && (srv_->ConnectionCount() != 0 || ultimo != 0); ++i) fila_.Processar(10);
  EXPECT_EQ(srv_->ConnectionCount(), 0);
  EXPECT_EQ(ultimo, 0);
  // A count still queued when the test ends runs while the server stops:
  // it must not write into this test's `ultimo`, gone by then.
  srv_->OnConexoes = nullptr;
}

TEST_F(RelaymonServidor, FalhaAoGravarChegaAoTrabalhador) {
  pl::nDMConexao()->LimparCacheSQL();
  pl::ExecutarSQLDireto("drop table INSTANCIASERVICOESOCIALREINF");
  TClienteEscrituracao c("127.0.0.1", porta_, kChave);
  auto r = ComoTrabalhador(fila_, [&] { return c.Chamar("RegistrarServico", "{\"AIdServico\":1}", nullptr); });
  EXPECT_EQ(r.first, 500);
  EXPECT_NE(r.second.find("Não foi possível atualizar Status"), std::string::npos) << r.second;
  EXPECT_EQ(NaLista(1), TStatusServico::Finalizado);
}

// A WebSocket client: the upgrade carries the key; each message one call.
TEST_F(RelaymonServidor, WebSocketNaMesmaPortaComAChave) {
  namespace ws = boost::beast::websocket;
  using tcp = boost::asio::ip::tcp;
  auto conectar = [&](const std::string& chave) {
    boost::asio::io_context ioc;
    tcp::resolver r(ioc);
    auto s = std::make_unique<ws::stream<tcp::socket>>(ioc);
    boost::asio::connect(s->next_layer(), r.resolve("127.0.0.1", porta_));
    s->set_option(ws::stream_base::decorator([chave](ws::request_type& req) {
      if (!chave.empty()) req.set(relaymon::kCabecalhoChave, chave);
    }));
    s->handshake("127.0.0.1", "/root");
    std::string resp;
    for (const char* m : {R"({"operacao":"RegistrarServico","AIdServico":2})", R"({"operacao":"Status","AIdServico":2})"}) {
      s->write(boost::asio::buffer(std::string(m)));
      boost::beast::flat_buffer b;
      s->read(b);
      resp = boost::beast::buffers_to_string(b.data());
    }
    s->close(ws::close_code::normal);
    return resp;
  };
  EXPECT_THROW(ComoTrabalhador(fila_, [&] { return conectar(""); }), std::exception);
  EXPECT_FALSE(srv_->Servico().TemOrdem(2));
  const std::string r = ComoTrabalhador(fila_, [&] { return conectar(kChave); });
  EXPECT_NE(r.find("\"resultado\":1"), std::string::npos) << r;
  EXPECT_NE(r.find("\"status\":200"), std::string::npos) << r;
  EXPECT_EQ(NaTabela(2), 1);
  for (int i = 0; i < 200 && srv_->ConnectionCount() != 0; ++i) fila_.Processar(10);
}

// A raw TCP connection to the monitor's port (no request sent yet).
int Conectar(const std::string& porta) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<unsigned short>(std::stoi(porta)));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Connections that never show the key are not services: not counted, and
// closed by the monitor after a few seconds of silence (the wait here is
// only a guard against a hang), while a client with the key is served.
TEST_F(RelaymonServidor, ConexoesSemChaveNaoContamEExpiram) {
  std::vector<int> ociosas;
  for (int i = 0; i < 5; ++i) ociosas.push_back(Conectar(porta_));
  for (int fd : ociosas) ASSERT_GE(fd, 0);
  TClienteEscrituracao c("127.0.0.1", porta_, kChave);
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return c.Chamar("Status", "{\"AIdServico\":1}", nullptr); }).first, 200);
  EXPECT_EQ(srv_->ConnectionCount(), 1);
  // A request without the key: answered 401, still not counted.
  const std::string vazia;
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return c.Chamar("Status", "{\"AIdServico\":1}", &vazia); }).first, 401);
  EXPECT_EQ(srv_->ConnectionCount(), 1);
  for (int fd : ociosas) {
    timeval tv{};
    tv.tv_sec = 30;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char b;
    EXPECT_EQ(::recv(fd, &b, 1, 0), 0);  // closed by the monitor
    ::close(fd);
  }
  EXPECT_EQ(srv_->ConnectionCount(), 1);
}

// Seventy peers that send one byte of a request head a second (each read
// well inside the per-read limit) and a reconnect loop, for a few seconds:
// calls with the key on new connections are still answered, and a slow head
// is cut once its whole deadline passes.
TEST_F(RelaymonServidor, ClientesLentosEReconexoesNaoTomamAsVagas) {
  std::atomic<bool> fim{false};
  std::vector<int> lentos;
  for (int i = 0; i < 70; ++i) {
    const int fd = Conectar(porta_);
    ASSERT_GE(fd, 0);
    lentos.push_back(fd);
  }
  std::atomic<int> cortados{0};
  std::thread gotejar([&] {
    const std::string cabeca = "POST /root/IEscrituracaoService/Status HTTP/1.1\r\nHost: x\r\n";
    for (std::size_t b = 0; !fim && b < cabeca.size(); ++b) {
      for (int& fd : lentos) {
        if (fd < 0) continue;
        if (::send(fd, cabeca.data() + b, 1, MSG_NOSIGNAL) != 1) {
          ::close(fd);
          fd = -1;
          ++cortados;
        }
      }
      for (int i = 0; i < 10 && !fim; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  std::thread reconectar([&] {
    std::vector<int> abertos;
    while (!fim) {
      const int fd = Conectar(porta_);
      if (fd >= 0) abertos.push_back(fd);
      if (abertos.size() > 40) {
        ::close(abertos.front());
        abertos.erase(abertos.begin());
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (int fd : abertos) ::close(fd);
  });
  std::this_thread::sleep_for(std::chrono::seconds(1));
  int respondidas = 0;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(7);
  for (int i = 0; i < 8 && std::chrono::steady_clock::now() < limite; ++i) {
    const int st = ComoTrabalhador(fila_, [&] {
      try {
        TClienteEscrituracao c("127.0.0.1", porta_, kChave);
        return c.Chamar("Status", "{\"AIdServico\":1}", nullptr).first;
      } catch (const std::exception&) {
        return -1;
      }
    });
    if (st == 200) ++respondidas;
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
  }
  // A head still unfinished after the deadline (5 s) is closed by the monitor.
  for (int i = 0; i < 30 && cortados < static_cast<int>(lentos.size()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  fim = true;
  gotejar.join();
  reconectar.join();
  for (int fd : lentos)
    if (fd >= 0) ::close(fd);
  EXPECT_EQ(respondidas, 8);
  EXPECT_EQ(cortados.load(), 70);
}

// The listening socket and a served connection are closed on exec: a worker
// the monitor starts inherits neither.
TEST_F(RelaymonServidor, SocketsDoMonitorNaoHerdadosPelosTrabalhadores) {
  TClienteEscrituracao c("127.0.0.1", porta_, kChave);
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return c.Chamar("Status", "{\"AIdServico\":1}", nullptr); }).first, 200);
  int escuta = 0, atendidas = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(e.path().filename().string());
    sockaddr_in a{};
    socklen_t n = sizeof a;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0 || a.sin_family != AF_INET ||
        std::to_string(ntohs(a.sin_port)) != porta_)
      continue;
    int ouvindo = 0;
    socklen_t t = sizeof ouvindo;
    ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &ouvindo, &t);
    ++(ouvindo ? escuta : atendidas);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << (ouvindo ? "escuta" : "conexão atendida");
  }
  EXPECT_EQ(escuta, 1);
  EXPECT_GE(atendidas, 1);
}

// The key in the clear in a settings file others may read is pointed out,
// as the connection file's password is; encrypted, or in a file of the
// owner's alone, it is not.
TEST(RelaymonChave, ChaveEmClaroNumArquivoLegivelAvisada) {
  char modelo[] = "/tmp/relaymon-chave-XXXXXX";
  ASSERT_NE(::mkdtemp(modelo), nullptr);
  const std::filesystem::path ini = std::filesystem::path(modelo) / "folha.ini";
  std::ofstream(ini) << "[Configuracao]\nChaveServicoMonitor=" << kChave << "\n";
  const std::string antes = pl::ArquivoINIProduto();
  pl::SetArquivoINIProduto(ini.string());
  auto avisos = [&] {
    std::stringstream capturado;
    auto* velho = std::cerr.rdbuf(capturado.rdbuf());
    std::string chave;
    try {
      chave = relaymon::LerChaveServico();
    } catch (...) {
    }
    std::cerr.rdbuf(velho);
    EXPECT_EQ(chave, kChave);
    return capturado.str();
  };
  ::chmod(ini.c_str(), 0644);
  const std::string aviso = avisos();
  EXPECT_NE(aviso.find("guarda a chave do serviço de monitoramento (ChaveServicoMonitor) em claro e pode ser lido "
                       "por outros usuários (permissão 0644)"),
            std::string::npos)
      << aviso;
  EXPECT_EQ(aviso.find(kChave), std::string::npos);  // never the key itself
  ::chmod(ini.c_str(), 0600);
  EXPECT_EQ(avisos(), "");
  pl::SetArquivoINIProduto(antes);
  std::filesystem::remove_all(modelo);
}

// A request body above 1 MB gets 413 and a log line above 32 KB gets 400;
// nothing is logged.
TEST_F(RelaymonServidor, RequisicaoELinhaDeLogLimitadas) {
  TClienteEscrituracao c("127.0.0.1", porta_, kChave);
  const std::string linha(40000, 'x');
  auto r = ComoTrabalhador(
      fila_, [&] { return c.Chamar("Logar", "{\"ATipoServico\":1,\"ALog\":\"" + linha + "\"}", nullptr); });
  EXPECT_EQ(r.first, 400);
  EXPECT_NE(r.second.find("a linha de log passa de 32768 bytes"), std::string::npos) << r.second;
  TClienteEscrituracao d("127.0.0.1", porta_, kChave);
  r = ComoTrabalhador(fila_, [&] {
    return d.Chamar("Logar", "{\"ATipoServico\":1,\"ALog\":\"" + std::string(2 * 1024 * 1024, 'y') + "\"}",
                    nullptr);
  });
  EXPECT_EQ(r.first, 413);
  for (int i = 0; i < 20; ++i) fila_.Processar(5);
  EXPECT_TRUE(logs_.empty());
}

// Out of file descriptors: the monitor keeps serving the connection it has
// and answers new ones once descriptors are free again.
TEST_F(RelaymonServidor, SemDescritoresContinuaERecupera) {
  TClienteEscrituracao aberto("127.0.0.1", porta_, kChave);
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return aberto.Chamar("Status", "{\"AIdServico\":1}", nullptr); }).first,
            200);
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &antes), 0);
  std::vector<int> fds;
  // Every descriptor taken, then a few freed for the connections below;
  // the monitor's accept then finds none left.
  rlimit baixo = antes;
  int maior = ::dup(0);
  ::close(maior);
  baixo.rlim_cur = static_cast<rlim_t>(maior + 8);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &baixo), 0);
  for (int fd; (fd = ::dup(0)) >= 0;) fds.push_back(fd);
  for (int i = 0; i < 3 && !fds.empty(); ++i) {
    ::close(fds.back());
    fds.pop_back();
  }
  std::vector<int> pendentes;
  for (int i = 0; i < 3; ++i) {
    const int fd = Conectar(porta_);
    if (fd >= 0) pendentes.push_back(fd);
  }
  EXPECT_FALSE(pendentes.empty());
  // The open connection is still served.
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return aberto.Chamar("Status", "{\"AIdServico\":2}", nullptr); }).first,
            200);
  for (int fd : fds) ::close(fd);
  for (int fd : pendentes) ::close(fd);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &antes), 0);
  TClienteEscrituracao novo("127.0.0.1", porta_, kChave);
  EXPECT_EQ(ComoTrabalhador(fila_, [&] { return novo.Chamar("Status", "{\"AIdServico\":1}", nullptr); }).first, 200);
}

TEST(RelaymonServidorPorta, PortaOcupadaVaziaEChave) {
  relaymon::TListaServicos lista;
  relaymon::TFilaUI fila;
  // Holds a port as another process would.
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(s, 1), 0);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  const std::string ocupada = std::to_string(ntohs(a.sin_port));
  struct Caso {
    std::string porta, chave, trecho;
  };
  const Caso casos[] = {
      {ocupada, kChave, "A porta de comunicação " + ocupada + " pode estar"},
      {"", kChave, "A porta de comunicação  pode estar"},
      {"abc", kChave, "porta inválida"},
      {"0", "", "chave do serviço ausente ou inválida"},
      {"0", "0A1B2C3D0123456789ABC", "chave do serviço ausente ou inválida"},
  };
  for (const auto& c : casos) {
    relaymon::TOpcoesServidor op;
    op.Porta = c.porta;
    op.Chave = c.chave;
    try {
      relaymon::TnMoxEscrituracaoServer srv(fila, nullptr, op);
      ADD_FAILURE() << "esperava erro para " << c.porta;
    } catch (const std::exception& e) {
      const std::string m = e.what();
      EXPECT_EQ(m.rfind("Encontrado problema ao configurar o servidor de serviços!", 0), 0u) << m;
      EXPECT_NE(m.find(c.trecho), std::string::npos) << m;
      EXPECT_EQ(m.find(kChave), std::string::npos);
    }
  }
  ::close(s);
}

TEST(RelaymonServidorPorta, PortaEEnderecoDaSecaoDaConexao) {
  const std::string arq = ::testing::TempDir() + "/relaymon_conexao.ini";
  {
    std::ofstream f(arq);
    f << "[Empresa A]\nTipo=0\nPortaApprelaymon=9123\n[Empresa B]\nTipo=0\nPortaApprelaymon=\n"
         "EnderecoApprelaymon=10.0.0.5\n[Empresa C]\nTipo=0\n";
  }
  EXPECT_EQ(relaymon::LerPortaServico(arq, "Empresa A"), "9123");
  EXPECT_EQ(relaymon::LerPortaServico(arq, "Empresa B"), "");
  EXPECT_EQ(relaymon::LerPortaServico(arq, "Empresa C"), relaymon::kPortaPadraoServico);
  EXPECT_EQ(relaymon::LerEnderecoServico(arq, "Empresa A"), "127.0.0.1");
  EXPECT_EQ(relaymon::LerEnderecoServico(arq, "Empresa B"), "10.0.0.5");
  EXPECT_TRUE(relaymon::ChaveServicoValida(kChave));
  EXPECT_FALSE(relaymon::ChaveServicoValida("0A1B2C3D-0123456789AG"));
}

}  // namespace
