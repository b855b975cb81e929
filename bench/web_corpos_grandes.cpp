// `folha web`'s memory against big bodies, each case on a server of its
// own (its peak memory is the case's):
// - WebCorposGrandes/<K>: K clients at once (FOLHA_BENCH_WEB_CORPOS,
//   default 120), each from a loopback address of its own, each post a
//   login announcing an 11 MB body and keep sending it (up to its whole
//   size, until the server answers or closes). The server refuses each
//   from its Content-Length before reading it.
// - WebExtensoesBloco/<K>: K clients with no session
//   (FOLHA_BENCH_WEB_EXTENSOES, default 20) each send a chunked login
//   whose first size line carries an extension of M MB
//   (FOLHA_BENCH_WEB_EXTENSAO_MB, default 8), then wait 2 s for an answer.
// - WebCorposDaSessao/<K>: one logged-in session sends K bodies of 11 MB at
//   once (FOLHA_BENCH_WEB_CORPOS_SESSAO, default 24), each to a call that
//   reads it and answers 404.
// - WebJsonMiudo/<K>: one session sends K JSON bodies of 5.4 MB of small
//   numbers at once (FOLHA_BENCH_WEB_JSON, default 8) with a run.
// The sizes are modest (a shared machine): they show whether the memory
// grows with the clients or stays bounded.
//
// Reported per case: the time until every client had its answer, and
// counters rss_pico_mb (the server's VmHWM at the end), rss_antes_mb (its
// VmRSS before the clients), status_N (answers N) and outros (clients
// answered otherwise or cut off without an answer).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "bench/ServidorWebBench.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace asio = boost::asio;
using Relogio = std::chrono::steady_clock;
using bench_web::Citar;
using bench_web::Host;
using bench_web::MemoriaMb;
using bench_web::TServidor;

constexpr std::size_t kCorpo = 11u * 1024 * 1024;

// One client from a loopback address of its own (127.9.x.y: beyond the cap
// of one address's connections): `inicio` (the header and the body's
// start), then `bytes` of `enchimento` while the server reads, then `fim`;
// the status of the answer (0: none, or none `segundos` after all was
// sent).
int Cliente(int porta, int i, const std::string& inicio, std::size_t bytes, char enchimento,
            const std::string& fim, int segundos) {
  try {
    asio::io_context ioc;
    asio::ip::tcp::socket s(ioc);
    s.open(asio::ip::tcp::v4());
    s.bind(
        {asio::ip::make_address("127.9." + std::to_string(1 + i / 250) + "." + std::to_string(1 + i % 250)),
         0});
    s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
    asio::write(s, asio::buffer(inicio));
    const std::string pedaco(64 * 1024, enchimento);
    std::string resposta;
    char buf[4096];
    s.non_blocking(true);
    const std::size_t total = bytes + fim.size();
    for (std::size_t enviados = 0; enviados < total;) {
      boost::system::error_code ec;
      const std::size_t n = s.read_some(asio::buffer(buf), ec);
      if (!ec && n > 0) resposta.append(buf, n);
      if (resposta.find("\r\n\r\n") != std::string::npos) break;
      if (ec && ec != asio::error::would_block) break;
      const std::size_t w =
          enviados < bytes
              ? s.write_some(asio::buffer(pedaco.data(), std::min(pedaco.size(), bytes - enviados)), ec)
              : s.write_some(asio::buffer(fim.data() + (enviados - bytes), total - enviados), ec);
      if (ec && ec != asio::error::would_block) break;
      enviados += w;
      if (w == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const auto ate = Relogio::now() + std::chrono::seconds(segundos);
         resposta.find("\r\n\r\n") == std::string::npos && Relogio::now() < ate;) {
      boost::system::error_code ec;
      const std::size_t n = s.read_some(asio::buffer(buf), ec);
      if (ec == asio::error::would_block) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      if (ec || n == 0) break;
      resposta.append(buf, n);
    }
    if (resposta.rfind("HTTP/1.1 ", 0) != 0) return 0;
    return std::atoi(resposta.c_str() + 9);
  } catch (const std::exception&) {
    return 0;
  }
}

// The demo database with the user 7 and its password.
constexpr const char* kSenha = "senha-de-medicao-1";
std::unique_ptr<pl::TBancoTeste> Banco(const fs::path& pasta) {
  auto banco = bench_demo::BancoComEmpresas(pl::TTipoCon::FireBird, 0, 0);
  if (!banco) return banco;
  std::ofstream(pasta / "senha.txt") << kSenha << "\n";
  const std::string db = " --db " + Citar("fb:" + banco->Config().Banco);
  if (std::system((Host() + " usuario criar 7 Medidor" + db + " >/dev/null 2>&1 && " + Host() +
                   " usuario senha 7" + db + " < " + (pasta / "senha.txt").string() + " >/dev/null 2>&1")
                      .c_str()) != 0)
    return nullptr;
  return banco;
}

// The session's Cookie and X-CSRF-Token headers, "" when the login failed.
std::string Entrar(int porta) {
  try {
    asio::io_context ioc;
    asio::ip::tcp::socket s(ioc);
    s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
    const std::string corpo = std::string("{\"usuario\":7,\"senha\":\"") + kSenha + "\"}";
    asio::write(s,
                asio::buffer("POST /api/sessao HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(porta) +
                             "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                             std::to_string(corpo.size()) + "\r\n\r\n" + corpo));
    std::string r;
    char buf[4096];
    boost::system::error_code ec;
    for (std::size_t n; (n = s.read_some(asio::buffer(buf), ec)) > 0 && !ec;) r.append(buf, n);
    const auto c = r.find("Set-Cookie: "), t = r.find("\"csrf\":\"");
    if (c == std::string::npos || t == std::string::npos) return {};
    return "Cookie: " + r.substr(c + 12, r.find(';', c) - c - 12) +
           "\r\nX-CSRF-Token: " + r.substr(t + 8, r.find('"', t + 8) - t - 8) + "\r\n";
  } catch (const std::exception&) {
    return {};
  }
}

// A case: `clientes` at once against a server of its own, each client's
// request made by `pedido(porta, sessao, i)` (the session's headers when
// the case logs in).
struct TPedidoBench {
  std::string inicio;
  std::size_t bytes = 0;
  char enchimento = ' ';
  std::string fim;
  int segundos = 30;
};

void Medir(benchmark::State& state, int clientes, bool sessao,
           const std::function<TPedidoBench(int porta, const std::string& sessao)>& pedido) {
  std::string molde = (fs::temp_directory_path() / "folha-bench-corpos-XXXXXX").string();
  if (!::mkdtemp(molde.data())) {
    state.SkipWithError("pasta temporária");
    return;
  }
  const fs::path pasta = molde;
  fs::create_directories(pasta / "web");
  auto banco = Banco(pasta);
  if (!banco) {
    state.SkipWithError("a base do demo não foi gerada");
    return;
  }
  std::map<int, int> status;
  double antes = 0, pico = 0;
  {
    TServidor srv("fb:" + banco->Config().Banco, pasta);
    if (srv.porta == 0) {
      state.SkipWithError("folha web não informou a porta");
      return;
    }
    const std::string cabecalhos = sessao ? Entrar(srv.porta) : std::string();
    if (sessao && cabecalhos.empty()) {
      state.SkipWithError("a entrada do usuário falhou");
      return;
    }
    const TPedidoBench p = pedido(srv.porta, cabecalhos);
    antes = MemoriaMb(srv.pid, "VmRSS");
    for (auto _ : state) {
      const auto inicio = Relogio::now();
      std::vector<std::thread> ts;
      std::vector<int> r(static_cast<std::size_t>(clientes), 0);
      for (int i = 0; i < clientes; ++i)
        ts.emplace_back([&, i] {
          r[static_cast<std::size_t>(i)] =
              Cliente(srv.porta, i, p.inicio, p.bytes, p.enchimento, p.fim, p.segundos);
        });
      for (auto& t : ts) t.join();
      state.SetIterationTime(std::chrono::duration<double>(Relogio::now() - inicio).count());
      for (int x : r) ++status[x];
    }
    pico = MemoriaMb(srv.pid, "VmHWM");
  }
  state.counters["rss_antes_mb"] = antes;
  state.counters["rss_pico_mb"] = pico;
  for (const auto& [x, n] : status) state.counters[x == 0 ? "outros" : "status_" + std::to_string(x)] = n;
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

std::string Inicio(int porta, const std::string& linha, const std::string& cabecalhos) {
  return linha + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(porta) +
         "\r\nContent-Type: application/json\r\n" + cabecalhos + "\r\n";
}

int EnvInt(const char* nome, int padrao) {
  const char* v = std::getenv(nome);
  return v && *v ? std::atoi(v) : padrao;
}

}  // namespace

int main(int argc, char** argv) {
  pl::PrepararAmbienteFirebird();
  const int corpos = EnvInt("FOLHA_BENCH_WEB_CORPOS", 120);
  const int extensoes = EnvInt("FOLHA_BENCH_WEB_EXTENSOES", 20);
  const std::size_t extensaoMb = static_cast<std::size_t>(EnvInt("FOLHA_BENCH_WEB_EXTENSAO_MB", 8));
  const int daSessao = EnvInt("FOLHA_BENCH_WEB_CORPOS_SESSAO", 24);
  const int jsons = EnvInt("FOLHA_BENCH_WEB_JSON", 8);
  auto registrar = [](const std::string& nome, int clientes, bool sessao,
                      std::function<TPedidoBench(int, const std::string&)> pedido) {
    benchmark::RegisterBenchmark(
        nome.c_str(),
        [clientes, sessao, pedido](benchmark::State& st) { Medir(st, clientes, sessao, pedido); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  registrar("WebCorposGrandes/" + std::to_string(corpos), corpos, false, [](int porta, const std::string&) {
    return TPedidoBench{
        Inicio(porta, "POST /api/sessao", "Content-Length: " + std::to_string(kCorpo) + "\r\n"), kCorpo, ' ',
        "", 30};
  });
  registrar("WebExtensoesBloco/" + std::to_string(extensoes), extensoes, false,
            [extensaoMb](int porta, const std::string&) {
              return TPedidoBench{
                  Inicio(porta, "POST /api/sessao", "Transfer-Encoding: chunked\r\n") + "1;x=",
                  extensaoMb * 1024 * 1024, 'a', "", 2};
            });
  registrar("WebCorposDaSessao/" + std::to_string(daSessao), daSessao, true,
            [](int porta, const std::string& sessao) {
              return TPedidoBench{Inicio(porta, "DELETE /api/execucoes/nenhuma",
                                         sessao + "Content-Length: " + std::to_string(kCorpo + 8) + "\r\n") +
                                      "{\"x\":\"",
                                  kCorpo, 'b', "\"}", 30};
            });
  registrar("WebJsonMiudo/" + std::to_string(jsons), jsons, true, [](int porta, const std::string& sessao) {
    // About 5.4 MB: 2,700 lists of a thousand small numbers.
    std::string lista = "[1";
    for (int i = 1; i < 1000; ++i) lista += ",1";
    lista += "]";
    std::string corpo = R"({"tela":"TnTelaNenhuma","itens":{},"x":[)" + lista;
    for (int i = 1; i < 2700; ++i) corpo += "," + lista;
    corpo += "]}";
    return TPedidoBench{Inicio(porta, "POST /api/execucoes",
                               sessao + "Content-Length: " + std::to_string(corpo.size()) + "\r\n") +
                            corpo,
                        0, ' ', "", 60};
  });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
