// The stale list's check over an office of realistic size: company 3 with N
// contracts (300 by default; FOLHA_BENCH_LISTA=300,1000 for others) drawn
// in turn from the twelve demo contracts, its monthly payrolls of May to
// December 2025 and the 13th salary's two instalments calculated through
// the host's calculation screen, as the main job runs them (untimed). The
// timed part is the list itself in the benchmark's process
// (ResultadosDesatualizados of the company, a fresh state each time), as
// each reading screen runs it before it hands results out: once with
// nothing changed since the runs (ListaDesatualizados/<db>/<n>), once after
// one contract's salary rows were corrected (ListaDesatualizadosCorrigida/
// <db>/<n>, which names that contract's results), and once
// with nothing changed inside a caller's write transaction, as the
// calculation's own closing list may run (ListaDesatualizadosNaTransacao).
//
// The yardstick, in the same case: what the check compares read once with
// the project's own database layer: every row the results recorded
// (RESULTADOLEITURA of the company) and every result row it digests
// (CALCULOEVENTO of the company). Counters: razao (the list / the
// yardstick), regua_ms, resultados (the results the runs recorded),
// consultas (their recorded queries' rows), consultas_distintas (distinct
// statement and values), nomeados (the results the list named).
//
// Firebird always; PostgreSQL when FOLHA_PG names a server
// (scripts/pg-cluster.sh). FOLHA_BENCH_VEZES sets the runs of the list per
// case (3 by default; more, for a profile of the list alone:
// `perf record --call-graph dwarf` of 40 runs over 60 contracts).
// FOLHA_BENCH_PERF=1 keeps the database and prints its path.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"

namespace {

namespace fs = std::filesystem;
using namespace pl;

constexpr int kEmpresa = 3;

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

struct TEscritorio {
  std::unique_ptr<TBancoTeste> Banco;
  fs::path Pasta;
  std::string Erro;
  ~TEscritorio() {
    std::error_code ec;
    if (!Pasta.empty()) fs::remove_all(Pasta, ec);
  }
};

// Company 3 of n contracts with its payrolls of 05/2025 to 12/2025 and
// the 13th salary's two instalments calculated; the connection left closed.
std::unique_ptr<TEscritorio> Escritorio(TTipoCon tipo, int n) {
  auto e = std::make_unique<TEscritorio>();
  e->Banco = TBancoTeste::Novo(tipo);
  if (!e->Banco) {
    e->Erro = "sem servidor PostgreSQL (FOLHA_PG)";
    return e;
  }
  e->Banco->Abrir();
  bench_demo::CarregarDemo();
  bench_demo::GerarEmpresa(n);
  FecharConexao();
  std::string molde = (fs::temp_directory_path() / "folha-bench-lista-XXXXXX").string();
  if (!::mkdtemp(molde.data())) {
    e->Erro = "não foi possível criar a pasta temporária do caso";
    return e;
  }
  e->Pasta = molde;
  const TConfigConexao cfg = e->Banco->Config();
  const std::string db = tipo == TTipoCon::FireBird ? "fb:" + cfg.Banco : "pg:'" + cfg.Banco + "'";
  // The months after July (the demo's periods hold May to July, the 13th
  // salary's two instalments of November and December).
  const std::vector<std::pair<int, const char*>> novos = {
      {1, "08/2025"}, {1, "09/2025"}, {1, "10/2025"}, {1, "11/2025"}, {1, "12/2025"}};
  for (const auto& [tipoCalc, mes] : novos) {
    const auto s = bench_demo::Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + db +
                                         " pCodigoTipoCalc=" + std::to_string(tipoCalc) +
                                         " pCompetencia=" + mes + " pEmpresas=" + std::to_string(kEmpresa),
                                     e->Pasta);
    if (s.Codigo != 0) {
      e->Erro = std::string("o período de ") + mes + " não foi criado: " + s.Out + s.Err;
      return e;
    }
  }
  AbrirConexao(cfg);
  std::vector<int> periodos;
  {
    auto ds = ExecutarSQL(
        "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC IN (1, 20, "
        "21) "
        "ORDER BY COMPET, CODIGOTIPOCALC DESC",
        Variant(kEmpresa));
    for (ds->First(); !ds->Eof(); ds->Next()) periodos.push_back(ds->Fields(0)->AsInteger());
  }
  FecharConexao();
  for (const int p : periodos) {
    const auto s = bench_demo::Rodar("--json run TnmoxDPCalculo --db " + db +
                                         " --selecao CodigoEmpresa=" + std::to_string(kEmpresa) +
                                         " --selecao CodigoPerCalculo=" + std::to_string(p) + " --yes",
                                     e->Pasta);
    if (s.Codigo != 0) {
      e->Erro = "o cálculo do período " + std::to_string(p) + " falhou: " + bench_demo::MensagemDoRun(s.Out) +
                s.Err;
      return e;
    }
  }
  return e;
}

long Contar(const std::string& sql) {
  auto ds = ExecutarSQL(sql, Variant(kEmpresa));
  return ds->Eof() ? 0 : static_cast<long>(ds->Fields(0)->AsFloat());
}

// Every row of the query read, as the check would fetch them.
long LerTudo(const std::string& sql) {
  long n = 0;
  auto ds = ExecutarSQL(sql, Variant(kEmpresa));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    for (int i = 0; i < ds->FieldCount(); ++i) (void)ds->Fields(i)->AsVariant();
    ++n;
  }
  return n;
}

enum class TVariante { Nada, Corrigida, NaTransacao };

void Lista(benchmark::State& state, TTipoCon tipo, int n, TVariante variante) {
  const bool corrigida = variante == TVariante::Corrigida;
  if (tipo == TTipoCon::PostgreSQL) {
    const char* pg = std::getenv("FOLHA_PG");
    if (!pg || !*pg) {
      state.SkipWithError("sem servidor PostgreSQL (FOLHA_PG)");
      return;
    }
  }
  auto e = Escritorio(tipo, n);
  if (!e->Erro.empty()) {
    state.SkipWithError(e->Erro.c_str());
    return;
  }
  const TConfigConexao cfg = e->Banco->Config();
  AbrirConexao(cfg);
  if (corrigida) {
    TTransacao t;
    ExecutarSQLDireto(
        "UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 3 AND CODIGOFUNCCONTR = 1");
    t.Commit();
  }
  if (const char* perf = std::getenv("FOLHA_BENCH_PERF"); perf && *perf)
    std::printf("# banco mantido: %s\n", cfg.Banco.c_str());
  double lista = 0, regua = 0;
  std::size_t nomeados = 0;
  int vezes = 0;
  for (auto _ : state) {
    std::optional<TTransacao> chamador;
    if (variante == TVariante::NaTransacao) chamador.emplace();
    auto inicio = std::chrono::steady_clock::now();
    const std::vector<TnResultadoDesatualizado> d = ResultadosDesatualizados(kEmpresa);
    const double ms = Ms(inicio);
    chamador.reset();
    lista += ms;
    nomeados = d.size();
    state.SetIterationTime(ms / 1000);
    inicio = std::chrono::steady_clock::now();
    LerTudo("SELECT * FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E");
    LerTudo("SELECT * FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E");
    regua += Ms(inicio);
    ++vezes;
  }
  state.counters["razao"] = regua > 0 ? lista / regua : 0;
  state.counters["regua_ms"] = vezes > 0 ? regua / vezes : 0;
  state.counters["resultados"] = static_cast<double>(
      Contar("SELECT COUNT(*) FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E AND SEQ = 0"));
  state.counters["consultas"] = static_cast<double>(
      Contar("SELECT COUNT(*) FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E AND TIPOLEITURA = 10"));
  state.counters["consultas_distintas"] = static_cast<double>(
      Contar("SELECT COUNT(*) FROM (SELECT DISTINCT VERSAOLIDA, VERSAOENTRADAS FROM RESULTADOLEITURA "
             "WHERE CODIGOEMPRESA = :E AND TIPOLEITURA = 10) X"));
  state.counters["nomeados"] = static_cast<double>(nomeados);
  FecharConexao();
  if (const char* perf = std::getenv("FOLHA_BENCH_PERF"); perf && *perf) e->Banco.release();
}

void Registrar() {
  for (const int n : bench_demo::Tamanhos("FOLHA_BENCH_LISTA", 300))
    for (const auto& [tipo, nome] :
         {std::pair{TTipoCon::FireBird, "fb"}, std::pair{TTipoCon::PostgreSQL, "pg"}})
      for (const auto& [variante, caso] :
           {std::pair{TVariante::Nada, "ListaDesatualizados/"},
            std::pair{TVariante::Corrigida, "ListaDesatualizadosCorrigida/"},
            std::pair{TVariante::NaTransacao, "ListaDesatualizadosNaTransacao/"}})
        benchmark::RegisterBenchmark((std::string(caso) + nome + "/" + std::to_string(n)).c_str(),
                                     [=](benchmark::State& s) { Lista(s, tipo, n, variante); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(bench_demo::Tamanhos("FOLHA_BENCH_VEZES", 3).front());
}

}  // namespace

int main(int argc, char** argv) {
  Registrar();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
