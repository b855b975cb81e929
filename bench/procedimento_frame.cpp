// The per-event path of the procedure frame: 40 events of a trivial procedure
// (each built on the event before it and reading its value total) through
// the frame for every employee, on in-memory cursors that hold all employees,
// memory of calculation off. The same work for 1,000 and for 2,000 employees
// should take about twice the time (no per-event cost that grows with the
// number of employees); the heap allocations per event are counted once the
// employee's records exist.
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "bench/CursoresCalculoBench.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

#include "bench/ContarAlocacoes.h"

namespace {

using namespace bench_calculo;

// Value of the event: its value total by type (the event before it).
class TProcTrivial : public TmoxOProcedBase {
 public:
  bool CalcularEvento(int) override { return true; }
  bool ExecutarInterno(int e) override {
    SetResultadoValor(10 + GetTotalTipoBase(e, 0, tbValores));
    return true;
  }
};

struct TCalculo {
  explicit TCalculo(int empregados) : empregados(empregados) {
    Carregar(c, empregados);
    proc.SetContainer()(&c);
    SubstituirPassosExternos(proc.BasePack());
  }
  void Eventos() {
    for (int e = 0; e < kEventos; ++e) {
      c.FcurEvento->FindKey({pl::Variant(Codigo(e))});
      proc.Executar()(Codigo(e));
    }
  }
  void Funcionario(int f) {
    c.FCodigoFuncContr = f;
    c.FEventoCalculado.clear();
    c.FTotaisTipo.clear();
    Eventos();
  }
  void Todos() {
    for (int f = 1; f <= empregados; ++f) Funcionario(f);
  }
  int empregados;
  TCalculoContainer c;
  TProcTrivial proc;
};

void BM_FrameEmpregados(benchmark::State& state) {
  TCalculo calc(static_cast<int>(state.range(0)));
  for (auto _ : state) calc.Todos();
  state.SetItemsProcessed(state.iterations() * state.range(0) * kEventos);
}
BENCHMARK(BM_FrameEmpregados)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Both sizes timed side by side and their ratio, in the thread's CPU time so
// that other work on the machine does not tilt it.
void BM_RazaoEmpregados(benchmark::State& state) {
  TCalculo mil(1000), doisMil(2000);
  double t1 = 0, t2 = 0;
  for (auto _ : state) {
    const double a = TempoCpuMs();
    mil.Todos();
    const double b = TempoCpuMs();
    doisMil.Todos();
    const double d = TempoCpuMs();
    t1 += b - a;
    t2 += d - b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_cpu_1000"] = t1 / n;
  state.counters["ms_cpu_2000"] = t2 / n;
  state.counters["razao"] = t2 / t1;
}
BENCHMARK(BM_RazaoEmpregados)->Iterations(3)->Unit(benchmark::kMillisecond);

// Heap allocations per event once the employee's records and totals exist.
void BM_AlocacoesPorEvento(benchmark::State& state) {
  TCalculo calc(1000);
  calc.Funcionario(500);
  long long alocacoes = 0;
  for (auto _ : state) {
    const long long antes = gAlocacoes.load();
    calc.Eventos();
    alocacoes += gAlocacoes.load() - antes;
  }
  state.SetItemsProcessed(state.iterations() * kEventos);
  state.counters["alocacoes_por_evento"] = benchmark::Counter(
      static_cast<double>(alocacoes) / (static_cast<double>(state.iterations()) * kEventos));
}
BENCHMARK(BM_AlocacoesPorEvento);

}  // namespace

BENCHMARK_MAIN();
