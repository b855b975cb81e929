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
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

constexpr int kEventos = 40;
int Codigo(int i) { return 100 + i; }

void SubstituirPassosExternos(TmoxOProcedBasePack& p) {
  p.FRecalcularImpostos = [](int) { return true; };
  p.FCalcular13AdtoFerias = [](int) { return true; };
  p.FCalcularValorAnterior = [](int) { return true; };
  p.FCalcularPropFerias = [](int) { return true; };
  p.FCalcularAcumuladores = [](int) {};
  p.FEventoTipoAulaSeparado = [] { return false; };
  p.FCalculoEstaIntegralizandoResilicao = [](int) { return false; };
  p.FPegarAvosCalculado = [] { return TInformAvos{}; };
}

// Value of the event: its value total by type (the event before it).
class TmoxOProced001 : public TmoxOProcedBase {
 public:
  TmoxOProced001() { SubstituirPassosExternos(BasePack()); }
  bool CalcularEvento(int) override { return true; }
  bool ExecutarInterno(int e) override {
    SetResultadoValor(10 + GetTotalTipoBase(e, 0, tbValores));
    return true;
  }
};

}  // namespace

PL_REGISTER_CLASS(TmoxOProced001);

namespace {

std::unique_ptr<pl::TnClientDataSet> NovoCursor(
    const std::vector<std::pair<std::string, pl::TFieldType>>& campos) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& [nome, tipo] : campos) ds->AddField(nome, tipo, tipo == pl::ftString ? 20 : 0);
  ds->CreateDataSet();
  ds->SetnLogChanges(false);
  return ds;
}

// The run's cursors for `empregados` employees of company 1.
void Carregar(TCalculoContainer& c, int empregados) {
  c.FCodigoEmpresa = 1;
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  c.RegistrarFormulas();
  std::vector<std::pair<std::string, pl::TFieldType>> campos;
  for (int i = 0; i < 48; ++i)
    campos.push_back({i == 0   ? "ORDEMCALCULO"
                      : i == 1 ? "CODIGOEVENTO"
                               : "C" + std::to_string(i),
                      i == 3 || i == 25 || i == 42 ? pl::ftString : pl::ftInteger});
  auto eventos = NovoCursor(campos);
  for (int e = 0; e < kEventos; ++e) {
    std::vector<pl::Variant> l(48, pl::Variant(0));
    l[0] = e + 1;
    l[1] = Codigo(e);
    l[2] = 1;
    l[3] = "01.01.01.01";
    l[4] = 2;
    l[25] = "1";
    l[42] = "Evento";
    eventos->AppendRecord(l);
  }
  eventos->SetIndexFieldNames("CODIGOEVENTO");
  c.FCloneCurEvento = pl::CloneCDS(*eventos);
  c.FcurEvento = std::move(eventos);

  auto base = NovoCursor({{"CODIGOEVENTO", pl::ftInteger},
                          {"OPERADOR", pl::ftInteger},
                          {"CODIGOEVENTOUTIL", pl::ftInteger},
                          {"CODIGOTIPO", pl::ftInteger},
                          {"CODIGOESTRUT", pl::ftString},
                          {"VALORCALCULO", pl::ftFloat},
                          {"CODIGOPROCEDREF", pl::ftInteger}});
  for (int e = 1; e < kEventos; ++e)
    base->AppendRecord({Codigo(e), 1, Codigo(e - 1), 1, "01.01.01.01", 0.0, 1});
  base->SetIndexFieldNames("CODIGOEVENTO");
  c.FcurEventoBase = std::move(base);
  auto formula =
      NovoCursor({{"CODIGOEVENTO", pl::ftInteger}, {"CODIGOTIPO", pl::ftInteger}, {"FORMULA", pl::ftString}});
  formula->SetIndexFieldNames("CODIGOEVENTO;CODIGOTIPO");
  c.FcurEventoFormula = std::move(formula);

  std::vector<std::pair<std::string, pl::TFieldType>> tipo;
  for (int i = 0; i < 13; ++i)
    tipo.push_back({"C" + std::to_string(i), i == 12 ? pl::ftString : pl::ftInteger});
  c.FcurTipoContrato = NovoCursor(tipo);
  c.FcurTipoContrato->AppendRecord(std::vector<pl::Variant>(12, pl::Variant(0)));

  // One variable launch and one fixed value per employee, of the first event.
  std::vector<std::pair<std::string, pl::TFieldType>> variavel;
  for (int i = 0; i < 17; ++i)
    variavel.push_back({"C" + std::to_string(i), i == 2 || i == 11      ? pl::ftString
                                                 : (i == 5 || i == 6)   ? pl::ftFloat
                                                 : (i == 12 || i == 13) ? pl::ftDate
                                                                        : pl::ftInteger});
  auto lanctos = NovoCursor(variavel);
  std::vector<std::pair<std::string, pl::TFieldType>> fixo;
  for (int i = 0; i < 11; ++i)
    fixo.push_back({"C" + std::to_string(i), i == 2 || i == 10 ? pl::ftString : pl::ftFloat});
  auto fixos = NovoCursor(fixo);
  for (int f = 1; f <= empregados; ++f) {
    std::vector<pl::Variant> l(17, pl::Variant(0));
    l[0] = 1;
    l[1] = f;
    l[2] = "01.01.01.01";
    l[3] = Codigo(0);
    l[4] = 1;
    l[6] = 50.0;
    l[11] = "";
    l[12] = pl::Variant::FromDate(c.FCompet);
    l[13] = pl::Variant::FromDate(c.FCompet);
    lanctos->AppendRecord(l);
    std::vector<pl::Variant> x(11, pl::Variant(0));
    x[0] = 1;
    x[1] = f;
    x[2] = "01.01.01.01";
    x[3] = Codigo(1);
    x[5] = 30.0;
    x[10] = "";
    fixos->AppendRecord(x);
  }
  lanctos->SetIndexFieldNames("C0;C1;C2;C3;C4");
  fixos->SetIndexFieldNames("C0;C1;C2;C3");
  c.curEventoVariavel = std::move(lanctos);
  c.FcurEventoFixo = std::move(fixos);
}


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
double TempoCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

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
