// The closing events of a monthly payroll through the procedure frame: the
// salary 5002, the minimum wage 5015 and the net pay 5020 of procedure 099
// and the FGTS deposit of procedure 082, for 10,000 employees, memory of
// calculation off. Two yardsticks run in the same program: the same events
// through the same frame with a procedure whose own step does nothing, and
// the bare arithmetic of the four results. The steps of the frame that read
// the database are replaced by plain stand-ins.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "bench/CursoresCalculoBench.h"

namespace {

using bench_calculo::NovoCursor;
using bench_calculo::SubstituirPassosExternos;

constexpr int kEmpregados = 10000;
struct TEventoBench {
  int Codigo;
  int Proced;
  const char* Estrut;
};
// The order here is the order of calculation: Carregar numbers ORDEMCALCULO from it (5002 gets 1,
// 5020 gets 4) and Funcionario runs the events in the same sequence.
const std::vector<TEventoBench> kEventos = {
    {5002, 99, "01.01.01.01"}, {5015, 99, "99.03.01.01"}, {820, 82, "98.01.01.01"}, {5020, 99, "99.01.01.01"}};

// Stands in for both procedures in the frame benchmark: with no work in its own step, the time
// left is that of Executar around it and of the loading in Funcionario.
class TProcVazio : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int) override { return true; }
};

// Builds n field definitions. The first take their names from nomes, the rest are called "C" plus
// their index, so Campos(48, four names) gives ORDEMCALCULO at 0 and C4 at 4. The type comes from
// a plain function pointer, so the lambdas passed in cannot capture anything.
std::vector<std::pair<std::string, pl::TFieldType>> Campos(int n, const std::vector<std::string>& nomes,
                                                          pl::TFieldType (*tipo)(int)) {
  std::vector<std::pair<std::string, pl::TFieldType>> r;
  for (int i = 0; i < n; ++i) r.push_back({i < int(nomes.size()) ? nomes[i] : "C" + std::to_string(i), tipo(i)});
  return r;
}

void Carregar(TCalculoContainer& c) {
  c.FCodigoEmpresa = 1;
  c.FCodigoTipoCalc = 1;
  c.FCompet = c.FDataInicial = pl::EncodeDate(2024, 3, 1);
  c.FDataFinal = pl::EncodeDate(2024, 3, 31);
  c.FDataPgto = pl::EncodeDate(2024, 4, 5);
  c.RegistrarFormulas();
  // In minutes: BM_AritmeticaPura divides the same 13200 by 60 to get 220 hours, so both values
  // have to change together.
  c.FPreCalculo->FCargaHoraMensal = 13200;
  c.SetPorteEmpresa(5);
  c.FOldCodigoEmpresaPorteEmp = 1;
  c.FOldDataInicialPorteEmp = c.FDataInicial;

  auto eventos = NovoCursor(Campos(48, {"ORDEMCALCULO", "CODIGOEVENTO", "CODIGOPROCED", "CODIGOESTRUT"}, [](int i) {
    return i == 3 || i == 25 || i == 42 ? pl::ftString : (i == 6 ? pl::ftFloat : pl::ftInteger);
  }));
  auto tipos = NovoCursor({{"CODIGOEVENTO", pl::ftInteger}, {"CODIGOTIPOCALC", pl::ftInteger}});
  int ordem = 0;
  for (const auto& e : kEventos) {
    // Each column starts as integer 0, so no field is left null; the string columns 3, 25 and 42
    // and the float column 6 then receive values of their own type.
    std::vector<pl::Variant> l(48, pl::Variant(0));
    l[0] = ++ordem;
    l[1] = e.Codigo;
    l[2] = e.Proced;
    l[3] = e.Estrut;
    l[4] = 1;
    l[5] = 1;
    l[6] = 0.0;
    l[25] = "1";
    l[42] = "Evento";
    eventos->AppendRecord(l);
    tipos->AppendRecord({e.Codigo, 1});
  }
  // Funcionario calls FindKey with the event code alone, which needs an index led by CODIGOEVENTO.
  eventos->SetIndexFieldNames("CODIGOEVENTO");
  tipos->SetIndexFieldNames("CODIGOEVENTO;CODIGOTIPOCALC");
  // The clone must be taken before the move on the next line, after which eventos no longer holds
  // the dataset.
  c.FCloneCurEvento = pl::CloneCDS(*eventos);
  c.FcurEvento = std::move(eventos);
  c.FcurEventoTipoCalc = std::move(tipos);

  // Contract type: FGTS at 8 %, INSS table 1.
  c.FcurTipoContrato = NovoCursor(Campos(14, {}, [](int i) {
    return i == 1 || i >= 12 ? pl::ftString : (i == 6 || i == 7 ? pl::ftFloat : pl::ftInteger);
  }));
  std::vector<pl::Variant> tc(14, pl::Variant(0));
  tc[1] = std::string("01");
  tc[5] = 1;
  tc[6] = 8.0;
  tc[7] = 0.0;
  tc[10] = 1;
  tc[12] = std::string("0");
  tc[13] = std::string("0");
  c.FcurTipoContrato->AppendRecord(tc);
  c.curTabelaINSS = NovoCursor({{"CODIGOTABINSS", pl::ftInteger}, {"SALARIOMINIMO", pl::ftFloat},
                                {"SALARIOMINIMO2", pl::ftFloat}});
  // The two minimum wages differ on purpose of the check: event 5015 must give 1412, so a result
  // of 1500 would show that the other column was read.
  c.curTabelaINSS->AppendRecord({1, 1412.0, 1500.0});
  // One employee row and one salary row, moved to the employee in hand.
  c.FcurFuncionario = NovoCursor(Campos(50, {"ORDEMCALCULO", "CODIGOEMPRESA", "CODIGOFUNCCONTR"},
                                        [](int) { return pl::ftInteger; }));
  // Column 2, the contract, stays 0 here; Funcionario writes the current number into it, as it
  // does in column 1 of the salary row.
  std::vector<pl::Variant> f(50, pl::Variant(0));
  f[1] = 1;
  f[19] = 1;
  f[46] = 101;
  c.FcurFuncionario->AppendRecord(f);
  c.FcurFuncSalario = NovoCursor(Campos(12, {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, [](int i) {
    return i == 3 || i == 4 || i == 5 || i == 7 ? pl::ftFloat : pl::ftInteger;
  }));
  std::vector<pl::Variant> s(12, pl::Variant(0));
  s[0] = 1;
  s[2] = 1;
  s[3] = 3000.0;
  s[4] = 0.0;
  s[5] = 0.0;
  s[7] = 0.0;
  c.FcurFuncSalario->AppendRecord(s);
}

struct TCalculo {
  explicit TCalculo(bool vazio) {
    Carregar(c);
    // The order fixes the positions that Funcionario relies on: index 0 is procedure 082 and index
    // 1 is 099.
    for (const char* nome : {"TmoxOProced082", "TmoxOProced099"}) {
      if (vazio) {
        procs.push_back(std::make_unique<TProcVazio>());
      } else {
        auto obj = pl::CriarObjeto(nome);
        procs.emplace_back(dynamic_cast<TmoxOProcedBase*>(obj.release()));
      }
    }
    for (auto& p : procs) {
      // Each procedure keeps working on this object's own container, so a TCalculo must stay where
      // it was built and not be moved.
      p->SetContainer()(&c);
      SubstituirPassosExternos(p->BasePack());
    }
  }
  // Calculates one employee from a clean start: empties the previous results, moves the single
  // employee and salary rows to contract f, plants the inputs the procedures read, then runs the
  // four events.
  void Funcionario(int f) {
    c.FCodigoFuncContr = f;
    c.FEventoCalculado.clear();
    c.FTotaisTipo.clear();
    c.FcurFuncionario->Edit();
    c.FcurFuncionario->Fields(2)->SetAsInteger(f);
    c.FcurFuncionario->Post();
    c.FcurFuncSalario->Edit();
    c.FcurFuncSalario->Fields(1)->SetAsInteger(f);
    c.FcurFuncSalario->Post();
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(13998, e, true);
    // The FGTS base varies with the employee: f = 1 gives 3001, and 8 % of it is 240.08. The
    // yardstick repeats this formula and the one for 5023 below.
    e->Base = 3000 + f % 100;
    c.EncontrarEvento(5021, e, true);
    e->Valor = 3000;
    c.EncontrarEvento(5023, e, true);
    // Net pay is 5021 less 5023: for f = 1 that is 3000 - 331 = 2669.
    e->Valor = 330 + f % 7;
    for (const auto& ev : kEventos) {
      // Puts the event cursor on the event's row before its procedure runs. The codes come from
      // kEventos, which Carregar also used to fill the cursor, so each one is found.
      c.FcurEvento->FindKey({pl::Variant(ev.Codigo)});
      procs[ev.Proced == 82 ? 0 : 1]->Executar()(ev.Codigo);
    }
  }
  void Todos() {
    for (int f = 1; f <= kEmpregados; ++f) Funcionario(f);
  }
  TCalculoContainer c;
  // Declared after c, so the procedures are destroyed first, while the container they point to
  // still exists.
  std::vector<std::unique_ptr<TmoxOProcedBase>> procs;
};

void BM_Procedimentos082e099(benchmark::State& state) {
  TCalculo calc(false);
  // Runs employee 1 once, outside the timed loop, and the check below reads those results. A wrong
  // value skips the benchmark, so no time is reported for a calculation that went astray.
  calc.Funcionario(1);
  // The last employee's results prove the procedures ran.
  for (auto [evento, esperado] : {std::pair{5002, 3000.0}, {5015, 1412.0}, {820, 240.08}, {5020, 2669.0}}) {
    TDadosEvento* e = nullptr;
    // The comparison has no tolerance: each result must be rounded to the very double that the
    // literal gives.
    if (!calc.c.GetEvento(evento, e) || e->Valor != esperado) {
      state.SkipWithError(("evento " + std::to_string(evento) + " = " + std::to_string(e ? e->Valor : 0)).c_str());
      return;
    }
  }
  for (auto _ : state) calc.Todos();
  // Items are events, not employees: 10,000 x 4 = 40,000 per iteration.
  state.SetItemsProcessed(state.iterations() * kEmpregados * static_cast<long long>(kEventos.size()));
}

// Same container, cursors and loop as the full benchmark, so the difference between the two times
// is what the procedures' own steps cost. Results are not checked, since the empty step produces
// none.
void BM_FrameProcedimentoVazio(benchmark::State& state) {
  TCalculo calc(true);
  for (auto _ : state) calc.Todos();
  state.SetItemsProcessed(state.iterations() * kEmpregados * static_cast<long long>(kEventos.size()));
}

// The four results computed directly.
void BM_AritmeticaPura(benchmark::State& state) {
  for (auto _ : state) {
    double soma = 0;
    for (int f = 1; f <= kEmpregados; ++f) {
      const double horas = 13200 / 60.0;
      const double salario = pl::RoundValor(3000.0, 2), baseHora = 3000.0 / horas;
      const double minimo = 1412.0 / horas;
      // Rounds the base first and truncates the deposit after: 3001 x 8 / 100 = 240.08 for f = 1.
      const double fgts = pl::TruncateValor(pl::RoundValor(3000.0 + f % 100, 2) * 8 / 100, 2);
      const double liquido = pl::RoundValor(3000.0 - (330 + f % 7), 2);
      soma += salario + baseHora + minimo + fgts + liquido;
    }
    // Using the sum keeps the compiler from dropping the whole loop as dead code.
    benchmark::DoNotOptimize(soma);
  }
  state.SetItemsProcessed(state.iterations() * kEmpregados * static_cast<long long>(kEventos.size()));
}

BENCHMARK(BM_AritmeticaPura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameProcedimentoVazio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Procedimentos082e099)->Unit(benchmark::kMillisecond);

}  // namespace

// Stays outside the unnamed namespace because it defines main, which must be global.
BENCHMARK_MAIN();
