// `folha web`'s memory against a run of a big record: one clerk imports a
// sheet of N rows (FOLHA_BENCH_WEB_LINHAS, default 190,000: two notices a
// row) into the demo's company 1, period 2; then K reads of the run at once
// (FOLHA_BENCH_WEB_LEITURAS, default 4), a stored consultation of one
// contract's variable events in JSON (about N / 3 rows), and the server
// started again on the same folder, read with no request.
//
// Reported (WebRegistros/<N>): the import's time, and counters
// registro_kb (the run's result file as kept), resposta_kb (one answer to
// GET /api/execucoes/ID), consulta_kb (the consultation's answer),
// consulta_linhas, rss_antes_mb (the server before the import),
// rss_leituras_mb (after the reads), pico_leituras_mb (VmHWM after the
// reads), pico_consulta_mb (VmHWM after the consultation) and
// rss_reinicio_mb (the server started again, before any request).
//
// WebConsulta/<E>: a stored consultation of E variable entries of one
// contract (FOLHA_BENCH_WEB_CONSULTA, default 270,000) read in JSON once,
// by four sessions at once, by a client taking it slowly, and in CSV: the
// server's memory around each read (see MedirConsulta).
#include <benchmark/benchmark.h>
#include <sys/socket.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "bench/ServidorWebBench.h"
#include "platform/core/Base64.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using json = nlohmann::json;
using Relogio = std::chrono::steady_clock;

constexpr const char* kSenha = "senha-de-medicao-1";

int Numero(const char* nome, int padrao) {
  const char* v = std::getenv(nome);
  return v && *v ? std::atoi(v) : padrao;
}

// One request on a connection of its own: the status and the body.
struct TResposta {
  int status = 0;
  std::string corpo;
};
TResposta Http(int porta, http::verb metodo, const std::string& alvo, const std::string& sessao,
               const std::string& csrf, const std::string& corpo = {}) {
  TResposta r;
  try {
    asio::io_context ioc;
    asio::ip::tcp::socket s(ioc);
    s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
    http::request<http::string_body> p{metodo, alvo, 11};
    p.set(http::field::host, "127.0.0.1:" + std::to_string(porta));
    p.set(http::field::content_type, "application/json");
    if (!sessao.empty()) p.set(http::field::cookie, sessao);
    if (!csrf.empty()) p.set("X-CSRF-Token", csrf);
    p.body() = corpo;
    p.prepare_payload();
    http::write(s, p);
    beast::flat_buffer b;
    http::response_parser<http::string_body> parser;
    parser.body_limit(1024ULL * 1024 * 1024);
    http::read(s, b, parser);
    r.status = static_cast<int>(parser.get().result_int());
    r.corpo = std::move(parser.get().body());
    if (sessao.empty())
      if (const auto c = parser.get().find(http::field::set_cookie); c != parser.get().end()) {
        const std::string v(c->value());
        r.corpo = v.substr(0, v.find(';')) + "\n" + r.corpo;
      }
  } catch (const std::exception&) {
    r.status = 0;
  }
  return r;
}

void Medir(benchmark::State& state, int linhas, int leituras) {
  std::string molde = (fs::temp_directory_path() / "folha-bench-registros-XXXXXX").string();
  if (!::mkdtemp(molde.data())) return state.SkipWithError("pasta temporária");
  const fs::path pasta = molde;
  auto banco = bench_demo::BancoComEmpresas(pl::TTipoCon::FireBird, 0, 0);
  if (!banco) return state.SkipWithError("a base do demo não foi gerada");
  pl::FecharConexao();
  const std::string db = "fb:" + banco->Config().Banco;
  std::ofstream(pasta / "senha.txt") << kSenha << "\n";
  if (std::system((bench_web::Host() + " usuario criar 7 Medidor --db " + bench_web::Citar(db) +
                   " >/dev/null && " + bench_web::Host() + " usuario senha 7 --db " + bench_web::Citar(db) +
                   " < " + (pasta / "senha.txt").string() + " >/dev/null")
                      .c_str()) != 0)
    return state.SkipWithError("o usuário não foi criado");
  std::string planilha = "Contrato;Nome;20\r\n; ;V\r\nContrato;Nome;Valor\r\n";
  for (int i = 0; i < linhas; ++i)
    planilha += std::to_string(1 + i % 3) + ";X;" + std::to_string(1 + i % 9) + ",00\r\n";
  const json pedido = {
      {"tela", "TnmoxDPImportacaoEventosVariaveis"},
      {"selecao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}}},
      {"itens",
       {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}, {"NomeArq", "planilha.csv"}, {"JaLancados", "1"}}},
      {"arquivos",
       {{"planilha.csv",
         pl::Base64(reinterpret_cast<const unsigned char*>(planilha.data()), planilha.size())}}}};
  std::string id;
  double antes = 0, depoisLeituras = 0, picoLeituras = 0, picoConsulta = 0, reinicio = 0;
  std::size_t resposta = 0, consulta = 0, consultaLinhas = 0;
  {
    bench_web::TServidor srv(db, pasta);
    if (srv.porta == 0) return state.SkipWithError("folha web não informou a porta");
    const TResposta entrada = Http(srv.porta, http::verb::post, "/api/sessao", "", "",
                                   json{{"usuario", 7}, {"senha", kSenha}}.dump());
    const std::string sessao = entrada.corpo.substr(0, entrada.corpo.find('\n'));
    const json e = json::parse(entrada.corpo.substr(entrada.corpo.find('\n') + 1), nullptr, false);
    if (entrada.status != 200 || !e.is_object()) return state.SkipWithError("a entrada do usuário falhou");
    const std::string csrf = e.value("csrf", "");
    antes = bench_web::MemoriaMb(srv.pid, "VmRSS");
    for (auto _ : state) {
      const auto inicio = Relogio::now();
      const TResposta r = Http(srv.porta, http::verb::post, "/api/execucoes", sessao, csrf, pedido.dump());
      id = json::parse(r.corpo, nullptr, false).value("id", "");
      for (std::string estado = "executando"; !id.empty() && (estado == "executando" || estado.empty());) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::string lista = Http(srv.porta, http::verb::get, "/api/execucoes", sessao, csrf).corpo;
        estado.clear();
        for (const json& x : json::parse(lista, nullptr, false).value("execucoes", json::array()))
          if (x.value("id", "") == id) estado = x.value("estado", "");
      }
      state.SetIterationTime(std::chrono::duration<double>(Relogio::now() - inicio).count());
    }
    if (id.empty()) return state.SkipWithError("a importação não começou");
    std::vector<std::thread> ts;
    std::vector<std::size_t> tamanhos(static_cast<std::size_t>(leituras), 0);
    for (int i = 0; i < leituras; ++i)
      ts.emplace_back([&, i] {
        tamanhos[static_cast<std::size_t>(i)] =
            Http(srv.porta, http::verb::get, "/api/execucoes/" + id, sessao, csrf).corpo.size();
      });
    for (auto& t : ts) t.join();
    resposta = tamanhos.empty() ? 0 : tamanhos.front();
    depoisLeituras = bench_web::MemoriaMb(srv.pid, "VmRSS");
    picoLeituras = bench_web::MemoriaMb(srv.pid, "VmHWM");
    const TResposta c = Http(
        srv.porta, http::verb::get,
        "/api/consultas/EventoVariavel01?CODIGOEMPRESA=1&CODIGOFUNCCONTR=1&CODIGOPERCALC=2", sessao, csrf);
    consulta = c.corpo.size();
    consultaLinhas = json::parse(c.corpo, nullptr, false).value("linhas", json::array()).size();
    picoConsulta = bench_web::MemoriaMb(srv.pid, "VmHWM");
  }
  {
    bench_web::TServidor srv(db, pasta);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    reinicio = bench_web::MemoriaMb(srv.pid, "VmRSS");
  }
  std::error_code ec;
  state.counters["registro_kb"] =
      static_cast<double>(fs::file_size(pasta / "web" / "web" / id / "resultado.json", ec)) / 1024;
  state.counters["resposta_kb"] = static_cast<double>(resposta) / 1024;
  state.counters["consulta_kb"] = static_cast<double>(consulta) / 1024;
  state.counters["consulta_linhas"] = static_cast<double>(consultaLinhas);
  state.counters["rss_antes_mb"] = antes;
  state.counters["rss_leituras_mb"] = depoisLeituras;
  state.counters["pico_leituras_mb"] = picoLeituras;
  state.counters["pico_consulta_mb"] = picoConsulta;
  state.counters["rss_reinicio_mb"] = reinicio;
  fs::remove_all(pasta, ec);
}

// Resets the process's peak of resident memory (VmHWM) to what it holds now.
void ZerarPico(pid_t pid) { std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5\n"; }

// A GET whose answer is taken slowly: the status line and a little, then
// nothing for `segundos` (the server's memory read meanwhile into
// `durante`), then the rest; the bytes of the answer.
std::size_t LerDevagar(int porta, const std::string& alvo, const std::string& sessao, pid_t servidor,
                       int segundos, double& durante) {
  try {
    asio::io_context ioc;
    asio::ip::tcp::socket s(ioc);
    s.open(asio::ip::tcp::v4());
    const int minimo = 1;
    ::setsockopt(s.native_handle(), SOL_SOCKET, SO_RCVBUF, &minimo, sizeof minimo);
    s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
    const std::string pedido = "GET " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(porta) +
                               "\r\nCookie: " + sessao + "\r\nConnection: close\r\n\r\n";
    asio::write(s, asio::buffer(pedido));
    char b[64 * 1024];
    std::size_t n = s.read_some(asio::buffer(b, 1024));
    std::this_thread::sleep_for(std::chrono::seconds(segundos));
    durante = bench_web::MemoriaMb(servidor, "VmRSS");
    boost::system::error_code ec;
    while (!ec) n += s.read_some(asio::buffer(b), ec);
    return n;
  } catch (const std::exception&) {
    return 0;
  }
}

// A stored consultation of many rows: `entradas` variable entries of the
// demo's contract 1 in period 2 (written straight into the table), read as
// JSON once, by four sessions at once, by a client that takes the answer
// slowly, and as CSV. Counters (MB): rss_antes (the server before), for
// each read its peak (VmHWM since the read began) and the server after it
// (pico_json, rss_json; pico_quatro, rss_quatro; rss_lento, while the slow
// client holds its answer, and rss_depois_lento; pico_csv, rss_csv), and
// the answers' sizes (json_mb, csv_mb).
void MedirConsulta(benchmark::State& state, int entradas) {
  std::string molde = (fs::temp_directory_path() / "folha-bench-consulta-XXXXXX").string();
  if (!::mkdtemp(molde.data())) return state.SkipWithError("pasta temporária");
  const fs::path pasta = molde;
  auto banco = bench_demo::BancoComEmpresas(pl::TTipoCon::FireBird, 0, 0);
  if (!banco) return state.SkipWithError("a base do demo não foi gerada");
  banco->Abrir();
  {
    // Up to 73^4 rows of the demo's events crossed; SEQ after the demo's own.
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "VALOREVENTO, REFEREVENTO, ORIGEMDADO) SELECT 1, 1, 2, 20, 1000 + ROW_NUMBER() OVER (ORDER BY "
        "A.CODIGOEVENTO, B.CODIGOEVENTO, C.CODIGOEVENTO, D.CODIGOEVENTO), 1.5, 0, 2 FROM EVENTO A CROSS JOIN "
        "EVENTO B CROSS JOIN EVENTO C CROSS JOIN EVENTO D FETCH FIRST " +
        std::to_string(entradas) + " ROWS ONLY");
    t.Commit();
  }
  pl::FecharConexao();
  const std::string db = "fb:" + banco->Config().Banco;
  std::ofstream(pasta / "senha.txt") << kSenha << "\n";
  if (std::system((bench_web::Host() + " usuario criar 7 Medidor --db " + bench_web::Citar(db) +
                   " >/dev/null && " + bench_web::Host() + " usuario senha 7 --db " + bench_web::Citar(db) +
                   " < " + (pasta / "senha.txt").string() + " >/dev/null")
                      .c_str()) != 0)
    return state.SkipWithError("o usuário não foi criado");
  const std::string alvo =
      "/api/consultas/EventoVariavel01?CODIGOEMPRESA=1&CODIGOFUNCCONTR=1&CODIGOPERCALC=2";
  std::map<std::string, double> c;
  {
    bench_web::TServidor srv(db, pasta);
    if (srv.porta == 0) return state.SkipWithError("folha web não informou a porta");
    std::vector<std::string> sessoes;
    for (int i = 0; i < 4; ++i) {
      const TResposta entrada = Http(srv.porta, http::verb::post, "/api/sessao", "", "",
                                     json{{"usuario", 7}, {"senha", kSenha}}.dump());
      if (entrada.status != 200) return state.SkipWithError("a entrada do usuário falhou");
      sessoes.push_back(entrada.corpo.substr(0, entrada.corpo.find('\n')));
    }
    c["rss_antes_mb"] = bench_web::MemoriaMb(srv.pid, "VmRSS");
    std::size_t tamanho = 0;
    for (auto _ : state) {
      ZerarPico(srv.pid);
      const auto inicio = Relogio::now();
      const TResposta r = Http(srv.porta, http::verb::get, alvo, sessoes[0], "");
      state.SetIterationTime(std::chrono::duration<double>(Relogio::now() - inicio).count());
      if (r.status != 200) return state.SkipWithError("a consulta falhou");
      tamanho = r.corpo.size();
      c["linhas"] =
          static_cast<double>(json::parse(r.corpo, nullptr, false).value("linhas", json::array()).size());
    }
    c["json_mb"] = static_cast<double>(tamanho) / (1024 * 1024);
    c["pico_json_mb"] = bench_web::MemoriaMb(srv.pid, "VmHWM");
    c["rss_json_mb"] = bench_web::MemoriaMb(srv.pid, "VmRSS");
    ZerarPico(srv.pid);
    std::vector<std::thread> ts;
    for (int i = 0; i < 4; ++i)
      ts.emplace_back(
          [&, i] { Http(srv.porta, http::verb::get, alvo, sessoes[static_cast<std::size_t>(i)], ""); });
    for (auto& t : ts) t.join();
    c["pico_quatro_mb"] = bench_web::MemoriaMb(srv.pid, "VmHWM");
    c["rss_quatro_mb"] = bench_web::MemoriaMb(srv.pid, "VmRSS");
    double durante = 0;
    LerDevagar(srv.porta, alvo, sessoes[1], srv.pid, 3, durante);
    c["rss_lento_mb"] = durante;
    c["rss_depois_lento_mb"] = bench_web::MemoriaMb(srv.pid, "VmRSS");
    ZerarPico(srv.pid);
    const TResposta csv = Http(srv.porta, http::verb::get, alvo + "&formato=csv", sessoes[2], "");
    c["csv_mb"] = static_cast<double>(csv.corpo.size()) / (1024 * 1024);
    c["pico_csv_mb"] = bench_web::MemoriaMb(srv.pid, "VmHWM");
    c["rss_csv_mb"] = bench_web::MemoriaMb(srv.pid, "VmRSS");
  }
  for (const auto& [n, v] : c) state.counters[n] = v;
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

}  // namespace

int main(int argc, char** argv) {
  pl::PrepararAmbienteFirebird();
  const int linhas = Numero("FOLHA_BENCH_WEB_LINHAS", 190000);
  const int leituras = Numero("FOLHA_BENCH_WEB_LEITURAS", 4);
  benchmark::RegisterBenchmark(("WebRegistros/" + std::to_string(linhas)).c_str(),
                               [linhas, leituras](benchmark::State& st) { Medir(st, linhas, leituras); })
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  const int entradas = Numero("FOLHA_BENCH_WEB_CONSULTA", 270000);
  benchmark::RegisterBenchmark(("WebConsulta/" + std::to_string(entradas)).c_str(),
                               [entradas](benchmark::State& st) { MedirConsulta(st, entradas); })
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
