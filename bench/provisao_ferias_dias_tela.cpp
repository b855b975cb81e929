// The vacation provision in days of one competence through its screen
// against the monthly payroll of the same contracts: one company with N
// contracts (10,000; other sizes with FOLHA_BENCH_PROVDIAS=200,1000) drawn
// in turn from the demo contracts, in a fresh embedded database holding the
// demo data set. June 2025's payroll is calculated through the host's
// calculation screen, then the vacation provision in days of 06/2025 through
// the provision-in-days screen, as the clerk's menu actions run them.
// Before each run the indexes get their selectivity over the rows then in
// the database (the monthly payroll's own rows included for the provision);
// FOLHA_BENCH_SEM_ESTATISTICAS=1 leaves them as the empty tables had them.
// Reported: both times and their ratio (aim: at most 1.5), and the
// processor time of the host in both runs with its ratio (steadier than the
// clock on a busy machine; on Firebird it holds the embedded engine's work). On Firebird, or
// on PostgreSQL with FOLHA_BENCH_BANCO=pg (the server of FOLHA_PG; ANALYZE
// in place of the index selectivity). With FOLHA_BENCH_DESPEJO the rows of
// the database after both runs go to a file.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "bench/DespejoTabelas.h"
#include "platform/core/Variant.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEmpresa = 3;
constexpr int kPeriodo = 2;  // June 2025

struct TMedida {
  double CalculoMs = 0;
  double ProvisaoMs = 0;
  double CalculoCpuMs = 0;
  double ProvisaoCpuMs = 0;
  int Linhas = 0;
  std::string Parada;
};
std::map<int, TMedida> medidas;

// User and system time of the finished child processes so far.
double CpuFilhosMs() {
  rusage u{};
  ::getrusage(RUSAGE_CHILDREN, &u);
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// The selectivity of every index over the loaded rows, as a database in use
// has it (an index made over empty tables has none, and the plans then read
// whole tables where an index would take a few rows).
void CalcularEstatisticas(bool pg) {
  if (const char* sem = std::getenv("FOLHA_BENCH_SEM_ESTATISTICAS"); sem && *sem == '1') return;
  if (pg) {
    pl::nDMConexao()->ExecuteDirect("ANALYZE");
    return;
  }
  std::vector<std::string> indices;
  auto ds = pl::ExecutarSQL(
      "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
  for (ds->First(); !ds->Eof(); ds->Next()) indices.push_back(ds->Fields(0)->AsString());
  pl::TTransacao t;
  for (const std::string& indice : indices) pl::ExecutarSQLDireto("SET STATISTICS INDEX " + indice);
  t.Commit();
}

void ProvisaoFeriasEmDias(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TMedida& m = medidas[n];
  const char* qual = std::getenv("FOLHA_BENCH_BANCO");
  const bool pg = qual != nullptr && std::string(qual) == "pg";
  for (auto _ : state) {
    auto banco = pl::TBancoTeste::Novo(pg ? pl::TTipoCon::PostgreSQL : pl::TTipoCon::FireBird);
    if (!banco) {
      state.SkipWithError("sem servidor PostgreSQL (FOLHA_PG)");
      break;
    }
    banco->Abrir();
    const pl::TConfigConexao cfg = banco->Config();
    bench_demo::CarregarDemo();
    bench_demo::GerarEmpresa(n);
    CalcularEstatisticas(pg);
    pl::FecharConexao();
    const std::string db = pg ? "pg:'" + cfg.Banco + "'" : "fb:" + cfg.Banco;
    const fs::path pasta =
        pg ? fs::temp_directory_path() / ("folha-provdias-pg-" + std::to_string(n)) : fs::path(cfg.Banco).parent_path();
    if (pg) fs::create_directories(pasta);
    struct TRemover {
      bool pg;
      fs::path pasta;
      ~TRemover() {
        std::error_code ec;
        if (pg) fs::remove_all(pasta, ec);
      }
    } remover{pg, pasta};
    auto falhou = [&](const bench_demo::TSaida& s) {
      if (s.Codigo == 0) return false;
      m.Parada = bench_demo::MensagemDoRun(s.Out);
      if (m.Parada.empty()) m.Parada = s.Err;
      state.SkipWithError(("a execução falhou: " + m.Parada).c_str());
      return true;
    };
    const std::string empresa = std::to_string(kEmpresa), periodo = std::to_string(kPeriodo);
    double cpu = CpuFilhosMs();
    auto inicio = std::chrono::steady_clock::now();
    if (falhou(bench_demo::Rodar("--json run TnmoxDPCalculo --db " + db + " --selecao CodigoEmpresa=" +
                                     empresa + " --selecao CodigoPerCalculo=" + periodo + " --yes",
                                 pasta)))
      break;
    m.CalculoMs = Ms(inicio);
    m.CalculoCpuMs = CpuFilhosMs() - cpu;
    pl::AbrirConexao(cfg);
    CalcularEstatisticas(pg);
    pl::FecharConexao();
    cpu = CpuFilhosMs();
    inicio = std::chrono::steady_clock::now();
    if (falhou(bench_demo::Rodar("--json run TnMoxDPCalculoProvisaoFeriasEmDias --db " + db +
                                     " --var gCodigoEmpresa=" + empresa + " Empresas=" + empresa +
                                     " pCompetInicial=06/2025 pCompetFinal=06/2025 --yes",
                                 pasta)))
      break;
    m.ProvisaoMs = Ms(inicio);
    m.ProvisaoCpuMs = CpuFilhosMs() - cpu;
    pl::AbrirConexao(cfg);
    m.Linhas = pl::ExecutarSQL("SELECT COUNT(*) FROM PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = " + empresa +
                               " AND COMPET = DATE '2025-06-01'")
                   ->Fields(0)
                   ->AsInteger();
    bench_demo::DespejarTabelas("provisao_ferias_dias." + std::to_string(n));
    pl::FecharConexao();
    state.counters["calculo_ms"] = m.CalculoMs;
    state.counters["linhas"] = m.Linhas;
    state.counters["razao"] = m.ProvisaoMs / m.CalculoMs;
    state.counters["razao_cpu"] = m.CalculoCpuMs > 0 ? m.ProvisaoCpuMs / m.CalculoCpuMs : 0;
  }
}

std::vector<int> Tamanhos() {
  std::vector<int> r;
  if (const char* t = std::getenv("FOLHA_BENCH_PROVDIAS"); t && *t) {
    std::stringstream s(t);
    std::string parte;
    while (std::getline(s, parte, ','))
      if (!parte.empty()) r.push_back(std::stoi(parte));
  }
  if (r.empty()) r.push_back(10000);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  for (int n : Tamanhos())
    benchmark::RegisterBenchmark("ProvisaoFeriasEmDias", ProvisaoFeriasEmDias)
        ->Arg(n)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [n, m] : medidas) {
    if (!m.Parada.empty()) {
      std::printf("%d contratos: interrompido: %s\n", n, m.Parada.c_str());
      continue;
    }
    const double razao = m.ProvisaoMs / m.CalculoMs;
    std::printf("%d contratos: cálculo mensal %.0f ms, provisão de férias em dias %.0f ms (%d linhas), razão %.2f%s\n",
                n, m.CalculoMs, m.ProvisaoMs, m.Linhas, razao, razao <= 1.5 ? "" : " (acima de 1,5)");
    if (m.CalculoCpuMs > 0)
      std::printf("%d contratos: processador do cálculo mensal %.0f ms, da provisão %.0f ms, razão %.2f\n", n,
                  m.CalculoCpuMs, m.ProvisaoCpuMs, m.ProvisaoCpuMs / m.CalculoCpuMs);
  }
  pl::FecharConexao();
  return 0;
}
