// `folha web` against big unauthenticated bodies: K clients at once
// (FOLHA_BENCH_WEB_CORPOS, default 120), each from a loopback address of its
// own, each post a login announcing an
// 11 MB body and keep sending it (up to its whole size, until the server
// answers or closes). The server refuses each from its Content-Length
// before reading it; the case reports the server's peak memory.
//
// Reported (WebCorposGrandes/<K>): the time until every client had its
// answer, and counters rss_pico_mb (the server's VmHWM at the end),
// rss_antes_mb (its VmRSS before the clients), recusados_413 (answers 413)
// and outros (clients answered otherwise or cut off without an answer).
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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace asio = boost::asio;
using Relogio = std::chrono::steady_clock;

constexpr std::size_t kCorpo = 11u * 1024 * 1024;

std::string Host() {
  return pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN);
}

std::string Citar(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// A line of /proc/PID/status ("VmHWM", "VmRSS") in MB; -1 when unread.
double MemoriaMb(pid_t pid, const std::string& campo) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string linha;
  while (std::getline(f, linha))
    if (linha.rfind(campo + ":", 0) == 0) return std::atof(linha.c_str() + campo.size() + 1) / 1024.0;
  return -1;
}

// `folha web` on a free port of the demo (exec: the process is the server).
struct TServidor {
  pid_t pid = -1;
  int porta = 0;
  TServidor(const std::string& db, const fs::path& pasta) {
    const fs::path log = pasta / "web.log";
    const std::string linha = "exec " + Host() + " web --porta 0 --db " + Citar(db) + " --out " +
                              (pasta / "web").string() + " >" + log.string() + " 2>&1";
    const char* argv[] = {"/bin/sh", "-c", linha.c_str(), nullptr};
    if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
      pid = -1;
    const std::string marca = "://127.0.0.1:";
    for (int i = 0; i < 600 && porta == 0 && pid > 0; ++i) {
      std::ifstream f(log);
      std::stringstream t;
      t << f.rdbuf();
      if (const auto p = t.str().find(marca); p != std::string::npos)
        porta = std::atoi(t.str().c_str() + p + marca.size());
      if (porta == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~TServidor() {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int st = 0;
    ::waitpid(pid, &st, 0);
  }
};

// One client: the header, then the body in pieces while the server reads;
// the status of the answer (0: none).
int Cliente(int porta, int i) {
  try {
    asio::io_context ioc;
    asio::ip::tcp::socket s(ioc);
    // Each from a loopback address of its own (beyond the cap of one
    // address's connections).
    s.open(asio::ip::tcp::v4());
    s.bind(
        {asio::ip::make_address("127.9." + std::to_string(1 + i / 250) + "." + std::to_string(1 + i % 250)),
         0});
    s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
    const std::string cabecalho =
        "POST /api/sessao HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(porta) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(kCorpo) + "\r\n\r\n";
    asio::write(s, asio::buffer(cabecalho));
    const std::string pedaco(64 * 1024, ' ');
    std::string resposta;
    char buf[4096];
    s.non_blocking(true);
    for (std::size_t enviados = 0; enviados < kCorpo;) {
      boost::system::error_code ec;
      const std::size_t n = s.read_some(asio::buffer(buf), ec);
      if (!ec && n > 0) resposta.append(buf, n);
      if (resposta.find("\r\n\r\n") != std::string::npos) break;
      if (ec && ec != asio::error::would_block) break;
      const std::size_t w =
          s.write_some(asio::buffer(pedaco.data(), std::min(pedaco.size(), kCorpo - enviados)), ec);
      if (ec && ec != asio::error::would_block) break;
      enviados += w;
      if (w == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    s.non_blocking(false);
    boost::system::error_code ec;
    while (resposta.find("\r\n\r\n") == std::string::npos) {
      const std::size_t n = s.read_some(asio::buffer(buf), ec);
      if (ec || n == 0) break;
      resposta.append(buf, n);
    }
    if (resposta.rfind("HTTP/1.1 ", 0) != 0) return 0;
    return std::atoi(resposta.c_str() + 9);
  } catch (const std::exception&) {
    return 0;
  }
}

void WebCorposGrandes(benchmark::State& state, int clientes) {
  std::string molde = (fs::temp_directory_path() / "folha-bench-corpos-XXXXXX").string();
  if (!::mkdtemp(molde.data())) {
    state.SkipWithError("pasta temporária");
    return;
  }
  const fs::path pasta = molde;
  fs::create_directories(pasta / "web");
  auto banco = bench_demo::BancoComEmpresas(pl::TTipoCon::FireBird, 0, 0);
  if (!banco) {
    state.SkipWithError("a base do demo não foi gerada");
    return;
  }
  int recusados = 0, outros = 0;
  double antes = 0, pico = 0;
  {
    TServidor srv("fb:" + banco->Config().Banco, pasta);
    if (srv.porta == 0) {
      state.SkipWithError("folha web não informou a porta");
      return;
    }
    antes = MemoriaMb(srv.pid, "VmRSS");
    for (auto _ : state) {
      const auto inicio = Relogio::now();
      std::vector<std::thread> ts;
      std::vector<int> status(static_cast<std::size_t>(clientes), 0);
      for (int i = 0; i < clientes; ++i)
        ts.emplace_back([&, i] { status[static_cast<std::size_t>(i)] = Cliente(srv.porta, i); });
      for (auto& t : ts) t.join();
      state.SetIterationTime(std::chrono::duration<double>(Relogio::now() - inicio).count());
      for (int s : status) (s == 413 ? recusados : outros)++;
    }
    pico = MemoriaMb(srv.pid, "VmHWM");
  }
  state.counters["rss_antes_mb"] = antes;
  state.counters["rss_pico_mb"] = pico;
  state.counters["recusados_413"] = recusados;
  state.counters["outros"] = outros;
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

}  // namespace

int main(int argc, char** argv) {
  pl::PrepararAmbienteFirebird();
  const char* v = std::getenv("FOLHA_BENCH_WEB_CORPOS");
  const int clientes = v && *v ? std::atoi(v) : 120;
  const std::string nome = "WebCorposGrandes/" + std::to_string(clientes);
  benchmark::RegisterBenchmark(nome.c_str(), WebCorposGrandes, clientes)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
