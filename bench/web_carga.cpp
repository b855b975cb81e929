// `folha web` under load: 4 companies of N contracts each (3 to 6;
// FOLHA_BENCH_WEB_CONTRATOS, default 1,000), their June payroll started at
// once from the web interface by 4 users, while 20 sessions (5 per user)
// poll their user's run every P ms as the page does (GET
// /api/execucoes/ID; P from FOLHA_BENCH_WEB_INTERVALOS, default "400,100").
// The yardstick, in the same case on a second database generated alike: the
// same 4 calculations started at once from the command line (4 plain
// `folha run`, the options the web gives its runs). On embedded Firebird;
// on PostgreSQL too when FOLHA_PG names a server.
//
// Reported per case (WebCarga/<db>/<P>): the web's time (from the 4 POSTs
// to the last run seen ended by a poll) as the case's time, and counters
// razao (web / command line), linha_ms (the command line's time),
// status_p50_ms, status_p95_ms and status_max_ms (the answers to the
// polls), progresso_ms (the slowest run's time from its POST to the first
// poll that shows a progress line), consultas (polls answered) and
// identico (1 when every table's rows of both databases are the same, save
// time stamps, the keys drawn from sequences and the users' salted password
// hashes). A run seen ended by a poll
// is late by up to P: at 400 ms that is a few per cent of these runs.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "bench/DespejoTabelas.h"
#include "bench/ServidorWebBench.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

// Runs the same payroll calculations twice per case, first as child processes of the command line,
// then through HTTP sessions on a web server, and compares the tables both leave. main registers
// the cases; WebCarga gives Medir a temporary folder and copies its TResultado into the counters
// and into resultados, which main prints at the end. The two halves run one after the other, so
// they don't compete for the machine. In the web half the polling threads share the run ids, time
// points, atomic end flags and one mutex. Failures that Medir detects travel as text in Erro.
extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using json = nlohmann::json;
using Relogio = std::chrono::steady_clock;
using namespace pl;
using bench_web::Citar;
using bench_web::Host;
using bench_web::TServidor;

// Also the number of users: for e from 0 to 3, user 7 + e runs company 3 + e in both halves, and
// session i works for index i % 4.
constexpr int kEmpresas = 4;
// Sessions 0, 4, 8, 12 and 16, for example, all log in as user 7 and poll the same run.
constexpr int kSessoesPorUsuario = 5;
constexpr int kPeriodo = 2;  // June 2025
// Reaches the database through senha.txt and the server through the login body in Entrar, so both
// must use this one text.
constexpr const char* kSenha = "senha-de-medicao-1";

// The default of `ate` is evaluated at each call, so Ms(inicio) measures up to now.
double Ms(Relogio::time_point desde, Relogio::time_point ate = Relogio::now()) {
  return std::chrono::duration<double, std::milli>(ate - desde).count();
}

int EnvInt(const char* nome, int padrao) {
  const char* v = std::getenv(nome);
  return v && *v ? std::atoi(v) : padrao;
}

std::string TextoDb(TTipoCon tipo, const TConfigConexao& cfg) {
  return tipo == TTipoCon::FireBird ? "fb:" + cfg.Banco : "pg:" + cfg.Banco;
}

// std::system returns a wait status, not the exit code; a command ended by a signal gives -1, so a
// test against 0 is enough for success.
int Shell(const std::string& linha) {
  const int st = std::system(linha.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// Returns without waiting, so that several commands overlap; the shell is there for the
// redirections in `linha`. The caller collects the child with Esperar.
pid_t Iniciar(const std::string& linha) {
  const char* argv[] = {"/bin/sh", "-c", linha.c_str(), nullptr};
  pid_t pid = -1;
  if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    return -1;
  return pid;
}

// Blocks until the child ends; -1 stands for a failed wait or an end by signal.
int Esperar(pid_t pid) {
  int st = 0;
  if (::waitpid(pid, &st, 0) != pid) return -1;
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The demo and companies 3 .. 2 + k of n contracts each, users 7 .. 6 + k
// with the password; the connection left closed.
std::unique_ptr<TBancoTeste> Banco(TTipoCon tipo, int k, int n, const fs::path& pasta) {
  auto banco = bench_demo::BancoComEmpresas(tipo, k, n);
  if (!banco) return banco;
  const TConfigConexao cfg = banco->Config();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the commands below read it.
  std::ofstream(pasta / "senha.txt") << kSenha << "\n";
  const std::string db = " --db " + Citar(TextoDb(tipo, cfg));
  // With k = 4 this creates users 7 to 10. The password goes in by standard input, and one failed
  // command drops the whole database with a null result.
  for (int u = 7; u < 7 + k; ++u)
    if (Shell(Host() + " usuario criar " + std::to_string(u) + " Medidor" + std::to_string(u) + db +
              " >/dev/null") != 0 ||
        Shell(Host() + " usuario senha " + std::to_string(u) + db + " < " + (pasta / "senha.txt").string() +
              " >/dev/null") != 0)
      return nullptr;
  return banco;
}

// status is -1 when the exchange threw. corpo may be a discarded value when the answer wasn't
// JSON, so callers test is_object() before reading keys.
struct THttp {
  int status = 0;
  json corpo;
};

// One browser: its cookie and CSRF token.
struct TNavegador {
  int porta = 0;
  std::string cookie, csrf;

  // Opens a new connection for each request, so the measured answer times include connecting and
  // parsing. A null `corpo` sends no body. One session must not be used by two threads at once,
  // since an answer may replace its cookie.
  THttp Pedir(const std::string& metodo, const std::string& alvo, const json& corpo = nullptr) {
    THttp r;
    try {
      asio::io_context ioc;
      asio::ip::tcp::socket s(ioc);
      s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
      http::request<http::string_body> req{http::string_to_verb(metodo), alvo, 11};
      req.set(http::field::host, "127.0.0.1:" + std::to_string(porta));
      if (!cookie.empty()) req.set(http::field::cookie, cookie);
      if (!csrf.empty()) req.set("X-CSRF-Token", csrf);
      if (!corpo.is_null()) {
        req.set(http::field::content_type, "application/json");
        req.body() = corpo.dump();
      }
      // Derives Content-Length from the body, so it has to follow the assignment of the body.
      req.prepare_payload();
      req.keep_alive(false);
      http::write(s, req);
      beast::flat_buffer buf;
      http::response_parser<http::string_body> parser;
      // Beast's default limit for a response body is 8 MB; an answer beyond this higher one throws
      // and ends as status -1.
      parser.body_limit(64 * 1024 * 1024);
      http::read(s, buf, parser);
      const auto& res = parser.get();
      r.status = static_cast<int>(res.result_int());
      // The `false` turns a parse error into a discarded value instead of an exception, so the
      // HTTP status is kept.
      r.corpo = json::parse(res.body(), nullptr, false);
      // Keeps the name and value and drops the attributes: "a=b; Path=/" is stored as "a=b".
      if (auto it = res.find(http::field::set_cookie); it != res.end()) {
        const std::string c(it->value());
        cookie = c.substr(0, c.find(';'));
      }
    } catch (const std::exception&) {
      r.status = -1;
    }
    return r;
  }
  bool Entrar(int usuario) {
    const THttp r = Pedir("POST", "/api/sessao", {{"usuario", usuario}, {"senha", kSenha}});
    if (r.status != 200 || !r.corpo.is_object()) return false;
    // From here on Pedir adds the token header to each request of this session; the login itself
    // goes without it.
    csrf = r.corpo.value("csrf", "");
    return true;
  }
};

// Times are in milliseconds. When Erro isn't empty the other figures may be partial, so it's
// checked first.
struct TResultado {
  double Web = 0, Linha = 0, P50 = 0, P95 = 0, Max = 0, Progresso = 0;
  long Consultas = 0;
  int Perguntas = 0;
  bool Identico = false;
  std::string Diferencas;  // a few lines of one database only
  std::string Erro;
};

// Takes its own copy because it sorts. The index is p * (n - 1) rounded to the nearest: for 20
// values and p = 0.95, 18.05 gives index 18, the second largest; p = 1 gives the maximum.
double Percentil(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// Each half generates its database before its clock starts, and the web half also starts the
// server and logs in first, so neither time includes the preparation. Returns at the first half
// that fails, with Erro filled.
TResultado Medir(TTipoCon tipo, int n, int intervalo, const fs::path& pasta) {
  TResultado r;
  const std::string selecao = " --selecao CodigoPerCalculo=" + std::to_string(kPeriodo);
  // The yardstick: 4 plain runs started at once.
  fs::create_directories(pasta / "linha");
  // Must live to the end of the function: its tables are read again for the comparison after the
  // web half.
  auto a = Banco(tipo, kEmpresas, n, pasta / "linha");
  if (!a) {
    r.Erro = "a base da linha de comando não foi gerada";
    return r;
  }
  std::vector<pid_t> filhos;
  auto inicio = Relogio::now();
  for (int e = 0; e < kEmpresas; ++e) {
    const fs::path saida = pasta / "linha" / std::to_string(e);
    fs::create_directories(saida);
    filhos.push_back(Iniciar(Host() + " run TnmoxDPCalculo --db " + Citar(TextoDb(tipo, a->Config())) +
                             " --selecao CodigoEmpresa=" + std::to_string(3 + e) + selecao +
                             " --json --yes --usuario " + std::to_string(7 + e) + " --out " + saida.string() +
                             " >" + (saida / "saida.json").string() + " 2>" +
                             (saida / "erros.txt").string()));
  }
  // Esperar comes first in the condition, so each child is waited for even after another has
  // failed; only the first failure's text is kept.
  for (std::size_t e = 0; e < filhos.size(); ++e)
    if (Esperar(filhos[e]) != 0 && r.Erro.empty()) {
      const fs::path saida = pasta / "linha" / std::to_string(e);
      std::ifstream f(saida / "erros.txt"), g(saida / "saida.json");
      std::stringstream t;
      t << f.rdbuf() << g.rdbuf();
      r.Erro = "o cálculo da empresa " + std::to_string(3 + e) + " pela linha de comando falhou: " + t.str();
    }
  // Taken after the last wait, so it is the time until all four have ended, whatever order they
  // ended in.
  r.Linha = Ms(inicio);
  if (!r.Erro.empty()) return r;

  fs::create_directories(pasta / "web");
  auto b = Banco(tipo, kEmpresas, n, pasta / "web");
  if (!b) {
    r.Erro = "a base da interface web não foi gerada";
    return r;
  }
  {
    // The enclosing block ends the server's lifetime before its database is opened directly for
    // the comparison.
    TServidor servidor(TextoDb(tipo, b->Config()), pasta / "web");
    if (servidor.porta == 0) {
      r.Erro = "folha web não informou a porta";
      return r;
    }
    std::vector<TNavegador> sessoes(kEmpresas * kSessoesPorUsuario);
    for (std::size_t i = 0; i < sessoes.size(); ++i) {
      sessoes[i].porta = servidor.porta;
      // The first four sessions belong to four different users, which lets them start the four
      // runs below.
      if (!sessoes[i].Entrar(7 + static_cast<int>(i) % kEmpresas)) {
        r.Erro = "uma sessão não entrou";
        return r;
      }
    }
    std::vector<std::string> ids(kEmpresas);
    // Indexed by company. A default time point in progresso means that no progress has been seen
    // yet.
    std::vector<Relogio::time_point> postado(kEmpresas), progresso(kEmpresas), fim(kEmpresas);
    // Built with its final size because atomics can't be copied or moved; the flags start false.
    std::vector<std::atomic<bool>> acabou(kEmpresas);
    std::mutex m;
    std::vector<double> respostas;
    std::atomic<int> perguntas{0};
    std::string erro;
    inicio = Relogio::now();
    {
      // "Executar" in 4 pages at once.
      std::vector<std::thread> execucoes;
      for (int e = 0; e < kEmpresas; ++e)
        execucoes.emplace_back([&, e] {
          // Each thread writes only its own slot, so no lock is needed here.
          postado[e] = Relogio::now();
          const THttp p = sessoes[static_cast<std::size_t>(e)].Pedir(
              "POST", "/api/execucoes",
              {{"tela", "TnmoxDPCalculo"},
               {"selecao",
                {{"CodigoEmpresa", std::to_string(3 + e)}, {"CodigoPerCalculo", std::to_string(kPeriodo)}}}});
          // Locked only after the answer has arrived; a lock held around the request would make
          // the four POSTs run in turn.
          const std::lock_guard<std::mutex> l(m);
          if (p.status == 201 && p.corpo.is_object())
            ids[static_cast<std::size_t>(e)] = p.corpo.value("id", "");
          else if (erro.empty())
            erro = "POST /api/execucoes: " + std::to_string(p.status) + " " + p.corpo.dump();
        });
      for (auto& t : execucoes) t.join();
    }
    if (!erro.empty()) {
      r.Erro = erro;
      return r;
    }
    std::vector<std::thread> pollers;
    for (std::size_t i = 0; i < sessoes.size(); ++i)
      pollers.emplace_back([&, i] {
        const std::size_t e = i % kEmpresas;
        const bool primeira = i < kEmpresas;  // the session that started the run answers its questions
        // The flag is shared by the five sessions of a company, so the one that sees the end or an
        // error stops the others.
        while (!acabou[e]) {
          const auto t0 = Relogio::now();
          const THttp p = sessoes[i].Pedir("GET", "/api/execucoes/" + ids[e]);
          const auto t1 = Relogio::now();
          {
            const std::lock_guard<std::mutex> l(m);
            respostas.push_back(Ms(t0, t1));
            if (p.status != 200 || !p.corpo.is_object()) {
              if (erro.empty()) erro = "GET /api/execucoes/ID: " + std::to_string(p.status);
              // fim[e] stays unset here, which does no harm: erro is already filled, and Medir
              // returns before using fim.
              acabou[e] = true;
              break;
            }
            // Five sessions may see progress at nearly the same time; under the lock the first to
            // get here sets the time and the rest leave it.
            if (!p.corpo["progresso"].is_null() && progresso[e] == Relogio::time_point{}) progresso[e] = t1;
          }
          const std::string estado = p.corpo.value("estado", "");
          if (estado == "aguardando_resposta" && primeira && p.corpo["pergunta"].is_object()) {
            ++perguntas;
            sessoes[i].Pedir("POST", "/api/execucoes/" + ids[e] + "/resposta",
                             {{"botao", p.corpo["pergunta"]["botoes"][0]}});
            // Presses the first button offered, then polls again at once without the pause. The
            // time of the answering POST isn't among the measured ones.
            continue;
          }
          if (estado != "executando" && estado != "aguardando_resposta") {
            const std::lock_guard<std::mutex> l(m);
            // Checked again under the lock, since another session may have recorded the end while
            // this poll was under way; the first recorded time stays.
            if (!acabou[e]) {
              fim[e] = t1;
              acabou[e] = true;
              if (p.corpo.value("codigo_saida", -1) != 0 && erro.empty())
                erro = "a execução da empresa " + std::to_string(3 + e) + " terminou com " +
                       p.corpo["codigo_saida"].dump() + ": " + p.corpo.value("mensagem", "");
            }
            break;
          }
          // The pause counts from the arrival of the answer, so a 30 ms answer at a 400 ms
          // interval makes a cycle of about 430 ms.
          std::this_thread::sleep_until(t1 + std::chrono::milliseconds(intervalo));
        }
      });
    // After the joins the shared values have no other user and are read below without the lock.
    for (auto& t : pollers) t.join();
    if (!erro.empty()) {
      r.Erro = erro;
      return r;
    }
    // The web time ends with the last of the four runs, as the command line's does.
    r.Web = Ms(inicio, *std::max_element(fim.begin(), fim.end()));
    // A run whose progress was never seen counts as 0 and so doesn't raise the maximum.
    for (int e = 0; e < kEmpresas; ++e)
      r.Progresso =
          std::max(r.Progresso, progresso[e] == Relogio::time_point{} ? 0 : Ms(postado[e], progresso[e]));
    r.P50 = Percentil(respostas, 0.5);
    r.P95 = Percentil(respostas, 0.95);
    r.Max = Percentil(respostas, 1);
    r.Consultas = static_cast<long>(respostas.size());
    r.Perguntas = perguntas;
  }
  // The users' password hashes are salted afresh in each database.
  auto linhas = [](const TConfigConexao& cfg) {
    // LinhasDasTabelas isn't told which database to read, so each one is opened and closed in turn
    // around the call.
    AbrirConexao(cfg);
    std::vector<std::string> l = bench_demo::LinhasDasTabelas(true);
    FecharConexao();
    l.erase(
        std::remove_if(l.begin(), l.end(), [](const std::string& x) { return x.rfind("USUARIO|", 0) == 0; }),
        l.end());
    return l;
  };
  const auto linhasA = linhas(a->Config());
  const auto linhasB = linhas(b->Config());
  r.Identico = linhasA == linhasB;
  if (!r.Identico) {
    std::vector<std::string> d;
    // Needs both lists sorted; the removal above keeps their order, so this rests on the order
    // LinhasDasTabelas returns.
    std::set_symmetric_difference(linhasA.begin(), linhasA.end(), linhasB.begin(), linhasB.end(),
                                  std::back_inserter(d));
    // At most four lines of 200 characters each, to keep the summary readable.
    for (std::size_t i = 0; i < d.size() && i < 4; ++i) r.Diferencas += "\n  " + d[i].substr(0, 200);
  }
  return r;
}

std::vector<std::pair<std::string, TResultado>> resultados;

// Also records a run that Medir reported as failed, so that main can print it as interrupted.
void WebCarga(benchmark::State& state, const std::string& nome, TTipoCon tipo, int n, int intervalo) {
  TResultado r;
  for (auto _ : state) {
    std::string molde = (fs::temp_directory_path() / "folha-bench-web-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards `molde` holds the real folder name.
    if (!::mkdtemp(molde.data())) {
      state.SkipWithError("não foi possível criar a pasta temporária do caso");
      break;
    }
    r = Medir(tipo, n, intervalo, molde);
    std::error_code ec;
    // Done before Erro is looked at, so a failed case leaves no folder behind either; the error
    // files' text is already in r.Erro. With `ec` a failed removal doesn't throw.
    fs::remove_all(molde, ec);
    if (!r.Erro.empty()) {
      state.SkipWithError(r.Erro.substr(0, 400).c_str());
      break;
    }
    // The library expects seconds, and Web is in milliseconds.
    state.SetIterationTime(r.Web / 1000);
  }
  state.counters["razao"] = r.Linha > 0 ? r.Web / r.Linha : 0;
  state.counters["linha_ms"] = r.Linha;
  state.counters["status_p50_ms"] = r.P50;
  state.counters["status_p95_ms"] = r.P95;
  state.counters["status_max_ms"] = r.Max;
  state.counters["progresso_ms"] = r.Progresso;
  state.counters["consultas"] = static_cast<double>(r.Consultas);
  state.counters["identico"] = r.Identico ? 1 : 0;
  resultados.emplace_back(nome, r);
}

}  // namespace

int main(int argc, char** argv) {
  pl::PrepararAmbienteFirebird();
  const int n = EnvInt("FOLHA_BENCH_WEB_CONTRATOS", 1000);
  const char* pedidos = std::getenv("FOLHA_BENCH_WEB_INTERVALOS");
  // Unset or empty gives two cases per database, at 400 and 100 ms.
  const std::vector<int> intervalos = pedidos && *pedidos
                                          ? bench_demo::Tamanhos("FOLHA_BENCH_WEB_INTERVALOS", 400)
                                          : std::vector<int>{400, 100};
  std::vector<TTipoCon> tipos{TTipoCon::FireBird};
  if (const char* pg = std::getenv("FOLHA_PG"); pg && *pg) tipos.push_back(TTipoCon::PostgreSQL);
  for (TTipoCon tipo : tipos)
    for (int p : intervalos) {
      // For example "WebCarga/fb/4x1000/400": four companies of 1,000 contracts, polled every 400
      // ms.
      const std::string nome = std::string("WebCarga/") + (tipo == TTipoCon::FireBird ? "fb/" : "pg/") +
                               std::to_string(kEmpresas) + "x" + std::to_string(n) + "/" + std::to_string(p);
      // One iteration per case, as each generates two databases; UseManualTime makes the library
      // report the time WebCarga sets, not that of the whole iteration.
      benchmark::RegisterBenchmark(nome.c_str(), WebCarga, nome, tipo, n, p)
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [nome, r] : resultados) {
    if (!r.Erro.empty()) {
      std::printf("%s: interrompido: %s\n", nome.c_str(), r.Erro.c_str());
      continue;
    }
    const double razao = r.Linha > 0 ? r.Web / r.Linha : 0;
    // The limits of 1.10 and 100 ms only add a remark to the line; the exit code stays 0, for
    // interrupted cases too.
    std::printf(
        "%s: web %.0f ms, linha de comando %.0f ms, razão %.2f%s; consultas de estado %ld, p50 %.1f ms, p95 "
        "%.1f ms%s, "
        "máx %.1f ms; primeira linha de progresso %.0f ms após \"Executar\"; perguntas respondidas %d; "
        "linhas %s\n",
        nome.c_str(), r.Web, r.Linha, razao, razao <= 1.10 ? "" : " (acima de 1,10)", r.Consultas, r.P50,
        r.P95, r.P95 < 100 ? "" : " (acima de 100 ms)", r.Max, r.Progresso, r.Perguntas,
        r.Identico ? "idênticas" : ("DIFERENTES:" + r.Diferencas).c_str());
  }
  pl::FecharConexao();
  return 0;
}
