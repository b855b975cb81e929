// The tax recalculation of one competence against the full monthly
// calculation of the same contracts: one company with N contracts (10,000;
// other sizes with FOLHA_BENCH_RECALC=200,1000) drawn in turn from the demo
// contracts, in a fresh embedded database holding the demo data set. June
// 2025's payroll is calculated through the host's calculation screen, then
// its taxes are recalculated ("Recalcular Base Impostos") through the
// tax-recalculation screen, as the clerk's menu actions run them. Reported:
// both times and their ratio (aim: at most 0.7, recalculating the taxes
// costs less than calculating), and the same of the processor time of the
// two runs (steadier on a busy machine). On Firebird, or on PostgreSQL with
// FOLHA_BENCH_BANCO=pg (the server of FOLHA_PG). With FOLHA_BENCH_DESPEJO,
// the database's rows after the recalculation are written out
// (bench/DespejoTabelas.h).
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
  double RecalculoMs = 0;
  double CpuCalculoMs = 0;
  double CpuRecalculoMs = 0;
  std::string Parada;
};
std::map<int, TMedida> medidas;

// Processor time (user and system) of the finished child processes.
double CpuFilhosMs() {
  rusage u{};
  ::getrusage(RUSAGE_CHILDREN, &u);
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

void Gerar(int n) {
  {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "CREATE TABLE BENCHMAPA (NOVO INTEGER NOT NULL, EMPRESA INTEGER NOT NULL, CONTRATO INTEGER NOT NULL)");
    t.Commit();
  }
  pl::TTransacao t;
  std::vector<std::vector<pl::Variant>> mapa;
  mapa.reserve(n);
  for (int k = 1; k <= n; ++k) {
    const auto [empresa, contrato] = bench_demo::FormaDoContrato(k);
    mapa.push_back({k, empresa, contrato});
  }
  pl::ExecutarSQLLote("INSERT INTO BENCHMAPA (NOVO, EMPRESA, CONTRATO) VALUES (:N, :E, :C)", mapa);
  for (const char* c : bench_demo::ComandosEmpresa()) pl::ExecutarSQLDireto(c);
  t.Commit();
}

void RecalculoImpostos(benchmark::State& state) {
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
    Gerar(n);
    pl::FecharConexao();
    const std::string db = pg ? "pg:'" + cfg.Banco + "'" : "fb:" + cfg.Banco;
    const fs::path pasta =
        pg ? fs::temp_directory_path() / ("folha-recalc-pg-" + std::to_string(n)) : fs::path(cfg.Banco).parent_path();
    if (pg) fs::create_directories(pasta);
    auto falhou = [&](const bench_demo::TSaida& s) {
      if (s.Codigo == 0) return false;
      m.Parada = bench_demo::MensagemDoRun(s.Out);
      if (m.Parada.empty()) m.Parada = s.Err;
      state.SkipWithError(("a execução falhou: " + m.Parada).c_str());
      if (pg) fs::remove_all(pasta);
      return true;
    };
    const std::string empresa = std::to_string(kEmpresa), periodo = std::to_string(kPeriodo);
    auto inicio = std::chrono::steady_clock::now();
    double cpu = CpuFilhosMs();
    if (falhou(bench_demo::Rodar("--json run TnmoxDPCalculo --db " + db + " --selecao CodigoEmpresa=" +
                                     empresa + " --selecao CodigoPerCalculo=" + periodo + " --yes",
                                 pasta)))
      break;
    m.CalculoMs = Ms(inicio);
    m.CpuCalculoMs = CpuFilhosMs() - cpu;
    if (pg) {
      // The statistics a database in use has (autovacuum would take them
      // soon after the payroll's rows): the fresh one has none of them.
      pl::AbrirConexao(cfg);
      pl::nDMConexao()->ExecuteDirect("ANALYZE");
      pl::FecharConexao();
    }
    inicio = std::chrono::steady_clock::now();
    cpu = CpuFilhosMs();
    if (falhou(bench_demo::Rodar("--json run TnmoxDPRecalculoImp --db " + db +
                                     " --var gCodigoEmpresa=" + empresa + " --var gCodigoEmpresaAtiva=" + empresa +
                                     " --var gCodigoPerCalculo=" + periodo + " CodigoEmpresa=" + empresa +
                                     " CodigoPerCalculo=" + periodo + " Empresas=" + empresa +
                                     " 'OpcoesFiltro=Recalcular Base Impostos' --yes",
                                 pasta, "FOLHA_DADOS=" + pasta.string() + " ")))
      break;
    m.RecalculoMs = Ms(inicio);
    m.CpuRecalculoMs = CpuFilhosMs() - cpu;
    pl::AbrirConexao(cfg);
    bench_demo::DespejarTabelas("recalculo_impostos." + std::to_string(n));
    pl::FecharConexao();
    if (pg) fs::remove_all(pasta);
    state.counters["calculo_ms"] = m.CalculoMs;
    state.counters["razao"] = m.RecalculoMs / m.CalculoMs;
  }
}

std::vector<int> Tamanhos() {
  std::vector<int> r;
  if (const char* t = std::getenv("FOLHA_BENCH_RECALC"); t && *t) {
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
    benchmark::RegisterBenchmark("RecalculoImpostos", RecalculoImpostos)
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
    const double razao = m.RecalculoMs / m.CalculoMs;
    std::printf("%d contratos: cálculo mensal %.0f ms, recálculo de impostos %.0f ms, razão %.2f%s; processador: "
                "%.0f ms e %.0f ms, razão %.2f\n",
                n, m.CalculoMs, m.RecalculoMs, razao, razao <= 0.7 ? "" : " (acima de 0,7)", m.CpuCalculoMs,
                m.CpuRecalculoMs, m.CpuRecalculoMs / m.CpuCalculoMs);
  }
  pl::FecharConexao();
  return 0;
}
