// Procedure 080 through the procedure frame for 10,000 employees of one
// in-memory run (monthly INSS on the 2025 bands, memory of calculation off),
// beside the bare band arithmetic for the same bases from a plain array,
// both timed in the same run in the thread's CPU time; the counter "razao"
// is the frame's time over the bare arithmetic's. With FOLHA_BENCH_VALORES
// naming a file, each employee's base, rate and value are written there
// (one line each, to compare two builds).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/CursoresCalculoBench.h"
#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/nmoxOProced080.h"

namespace {

using namespace bench_calculo;
constexpr int kEmpregados = 10000;
constexpr int kINSS = 300;

struct TFaixa {
  double De, Ate, Aliquota;
};
const TFaixa kFaixas[] = {{0, 1518.00, 7.5}, {1518.01, 2793.88, 9}, {2793.89, 4190.83, 12}, {4190.84, 8157.41, 14}};

double BaseDe(int f) { return 900 + (f * 137) % 9000 + (f % 100) / 100.0; }

// The same progressive split written straight on the array, with the
// procedure's rounding: each band's share kept to six decimals, the sum
// rounded once to cents.
double INSSDireto(double base) {
  if (base > 8157.41) base = 8157.41;
  double resto = base, total = 0;
  for (const TFaixa& b : kFaixas) {
    if (resto <= 0) break;
    const double largura = b.De <= 0 ? b.Ate : pl::RoundValor(b.Ate - b.De + 0.01, 2);
    const double parcela = resto > largura ? largura : resto;
    total += pl::RoundValor(parcela * (b.Aliquota / 100), 6);
    resto = pl::RoundValorTruncate(resto - parcela, 2);
  }
  return pl::RoundValor(total, 2);
}

// The event applies to every calculation type, as in the frame's own bench.
class TProc080 : public TmoxOProced080 {
 public:
  bool CalcularEvento(int) override { return true; }
};

struct TCalculo {
  TCalculo() {
    Carregar(c, kEmpregados);
    std::vector<std::pair<std::string, pl::TFieldType>> campos;
    for (int i = 0; i < 48; ++i)
      campos.push_back({i == 0   ? "ORDEMCALCULO"
                        : i == 1 ? "CODIGOEVENTO"
                        : i == 3 ? "CODIGOESTRUT"
                                 : "C" + std::to_string(i),
                        i == 3 || i == 25 || i == 42 ? pl::ftString : pl::ftInteger});
    auto eventos = NovoCursor(campos);
    std::vector<pl::Variant> l(48, pl::Variant(0));
    l[0] = 1;
    l[1] = kINSS;
    l[2] = 80;
    l[3] = "98.02.01.01";
    l[4] = 3;
    l[25] = "1";
    l[42] = "INSS";
    eventos->AppendRecord(l);
    eventos->SetIndexFieldNames("CODIGOEVENTO");
    c.FCloneCurEvento = pl::CloneCDS(*eventos);
    c.FcurEvento = std::move(eventos);
    c.FcurTipoContrato->Edit();
    c.FcurTipoContrato->Fields(10)->SetAsInteger(1);
    c.FcurTipoContrato->Post();
    auto faixas = NovoCursor({{"CODIGOTABINSS", pl::ftInteger},
                              {"LIMITEDE", pl::ftFloat},
                              {"LIMITEATE", pl::ftFloat},
                              {"ALIQUOTA", pl::ftFloat},
                              {"DEDUZIR", pl::ftFloat}});
    for (const TFaixa& b : kFaixas) faixas->AppendRecord({1, b.De, b.Ate, b.Aliquota, 0.0});
    faixas->SetIndexFieldNames("CODIGOTABINSS;LIMITEDE");
    c.FcurFaixaINSS = std::move(faixas);
    c.FCodigoTipoCalc = 1;
    c.FCodigoPerCalc = 1;
    proc.SetContainer()(&c);
    SubstituirPassosExternos(proc.BasePack());
    for (int f = 1; f <= kEmpregados; ++f) bases.push_back(BaseDe(f));
  }
  double Todos(std::FILE* valores = nullptr) {
    double soma = 0;
    for (int f = 1; f <= kEmpregados; ++f) {
      c.FCodigoFuncContr = f;
      c.FEventoCalculado.clear();
      c.FTotaisTipo.clear();
      TDadosEvento* e = nullptr;
      c.EncontrarEvento(14000, e, true);
      e->Base = bases[f - 1];
      c.FcurEvento->FindKey({pl::Variant(kINSS)});
      proc.Executar()(kINSS);
      c.GetEvento(kINSS, e);
      soma += e->Valor;
      if (valores) std::fprintf(valores, "%d %.17g %.17g %.17g\n", f, e->Base, e->Referencia, e->Valor);
    }
    return soma;
  }
  double Direto() const {
    double soma = 0;
    for (double b : bases) soma += INSSDireto(b);
    return soma;
  }
  TCalculoContainer c;
  TProc080 proc;
  std::vector<double> bases;
};

void BM_Procedimento080(benchmark::State& state) {
  TCalculo calc;
  if (const char* arquivo = std::getenv("FOLHA_BENCH_VALORES")) {
    if (std::FILE* f = std::fopen(arquivo, "w")) {
      calc.Todos(f);
      std::fclose(f);
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(calc.Todos());
  state.SetItemsProcessed(state.iterations() * kEmpregados);
}
BENCHMARK(BM_Procedimento080)->Unit(benchmark::kMillisecond);

void BM_FaixasDireto(benchmark::State& state) {
  TCalculo calc;
  for (auto _ : state) benchmark::DoNotOptimize(calc.Direto());
  state.SetItemsProcessed(state.iterations() * kEmpregados);
}
BENCHMARK(BM_FaixasDireto)->Unit(benchmark::kMillisecond);

// Both timed side by side; the totals must agree to the cent.
void BM_Razao080(benchmark::State& state) {
  TCalculo calc;
  double tProc = 0, tDireto = 0, diferenca = 0;
  for (auto _ : state) {
    const double a = TempoCpuMs();
    const double s1 = calc.Todos();
    const double b = TempoCpuMs();
    const double s2 = calc.Direto();
    const double d = TempoCpuMs();
    tProc += b - a;
    tDireto += d - b;
    diferenca = s1 - s2;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_cpu_proced080"] = tProc / n;
  state.counters["ms_cpu_direto"] = tDireto / n;
  state.counters["razao"] = tProc / tDireto;
  state.counters["diferenca_totais"] = diferenca;
}
BENCHMARK(BM_Razao080)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
