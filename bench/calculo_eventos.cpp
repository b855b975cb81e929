// The per-event path of a run: 40 events per employee walked in their
// calculation order by ProcessarEventos, each through the gate and the
// dispatch to a trivial procedure found by name in the run's list (each
// event built on the one before it and reading its value total), on
// in-memory cursors that hold all employees, memory of calculation off.
// The same work for 1,000 and for 2,000 employees should take about twice
// the time; the time per event sits beside the frame-only figure of
// bench_procedimento_frame (the same procedure called directly).
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "bench/CursoresCalculoBench.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

using namespace bench_calculo;

// Value of the event: its value total by type (the event before it).
class TmoxOProced998 : public TmoxOProcedBase {
 public:
  TmoxOProced998() { SubstituirPassosExternos(BasePack()); }
  bool CalcularEvento(int) override { return true; }
  bool ExecutarInterno(int e) override {
    SetResultadoValor(10 + GetTotalTipoBase(e, 0, tbValores));
    return true;
  }
};

}  // namespace

PL_REGISTER_CLASS(TmoxOProced998);

namespace {

// The run without the pre-calculation of hours and the database loads,
// which are not the per-event path.
class TCalculoBench : public TmoxOCalculo {
 public:
  void ProcessarHoras() override {}
  void CarregarCursorCalculosPeriodo() override {}
};

struct TCalculo {
  explicit TCalculo(int empregados) : empregados(empregados) {
    TCalculoContainer& c = calc.Container();
    Carregar(c, empregados);
    c.FcurEvento->SetIndexFieldNames("ORDEMCALCULO;CODIGOEVENTO");
    c.FCodigoTipoCalc = tncfNormal;
    c.FUtilMemCalc = false;
  }
  void Funcionario(int f) {
    calc.Container().FCodigoFuncContr = f;
    calc.ProcessarEventos();
  }
  void Todos() {
    for (int f = 1; f <= empregados; ++f) Funcionario(f);
  }
  int empregados;
  TCalculoBench calc;
};

void BM_ProcessarEventos(benchmark::State& state) {
  TCalculo calc(static_cast<int>(state.range(0)));
  for (auto _ : state) calc.Todos();
  state.SetItemsProcessed(state.iterations() * state.range(0) * kEventos);
}
BENCHMARK(BM_ProcessarEventos)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Both sizes timed side by side, their ratio and the time per event, in the
// thread's CPU time so that other work on the machine does not tilt it.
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
  state.counters["us_por_evento"] = (t1 + t2) / n * 1e3 / (3000.0 * kEventos);
}
BENCHMARK(BM_RazaoEmpregados)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
