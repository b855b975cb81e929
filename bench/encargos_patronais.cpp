// The employer charges of 10,000 employee base rows against 40 rules in
// force (4 of which fit every row): computed and recorded in CALCULOENCARGOS
// by the charge step, against a raw insert of the same charge rows (bound
// values, one transaction) measured in the same run; both times and their
// ratio are reported, on embedded Firebird.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/tests/support/DebitosPatronaisApoio.h"
#include "wagecore/tests/support/EncargosPatronaisApoio.h"

namespace {

using namespace pl;
using teste_encargos::D;

constexpr int kFuncionarios = 10000;
constexpr int kRegras = 40;

// Written by the two benchmarks and read by main after they finish. A benchmark left out by a
// filter leaves its value at 0.
double tempoEncargos = 0, tempoDireto = 0, tempoCalculo = 0;

// Opens the database on the first call and hands the same one to later calls, so both benchmarks
// work on one database, which lives until the program ends.
std::unique_ptr<TBancoTeste>& Banco() {
  static std::unique_ptr<TBancoTeste> b;
  if (!b) {
    b = TBancoTeste::Novo(TTipoCon::FireBird);
    b->Abrir();
  }
  return b;
}

// Fills the calculation object with rules and employees and returns the base rows through base,
// which the caller owns and must keep alive during the calculation.
void Preparar(teste_encargos::TCalculoEncargoTeste& t, std::unique_ptr<TnClientDataSet>& base) {
  std::vector<teste_encargos::TRegra> regras;
  for (int r = 1; r <= kRegras; ++r) {
    teste_encargos::TRegra g;
    // Spreads the rules over four codes: r = 1, 2, 3, 4 gives 1139, 1140, 1141, 1138, and then
    // repeats. The first four rules, the ones that fit, thus have different codes.
    g.Imposto = 1138 + (r % 4);
    g.Regra = r;
    // Rules 5 to 40 are loaded like the others but match no row. That leaves 4 charges per
    // employee, 40,000 in all, the number Direto inserts.
    if (r > 4) g.Listas["CATEGESOCIAL"] = "102;103;104";  // does not fit category 101
    regras.push_back(g);
  }
  t.Regras(regras);
  t.FCDSFuncPerCalculo->EmptyDataSet();
  t.FCDSFuncLocal->EmptyDataSet();
  std::vector<teste_encargos::TBase> bases;
  for (int f = 1; f <= kFuncionarios; ++f) {
    t.FCDSFuncPerCalculo->AppendRecord({1, 10, f, D(2023, 1, 1)});
    t.FCDSFuncLocal->AppendRecord({1, f, D(2023, 1, 1), 1, "01"});
    teste_encargos::TBase b;
    b.Func = f;
    // Varies the base from 1000 to 2364.52: f = 1 gives 1001.37, f = 996 the maximum, and f = 997
    // starts again at 1000. Direto uses the same formula, so the two must stay equal.
    b.Valor = 1000 + (f % 997) * 1.37;
    bases.push_back(b);
  }
  // Comes after the loop, when the cursors hold all their rows.
  t.IndexarCursores();
  base = teste_encargos::TCalculoEncargoTeste::Bases(bases);
}

void Encargos(benchmark::State& state) {
  // Called for its effect: the connection has to be open before nDMConexao is dereferenced.
  Banco();
  TnDMConexao& con = *nDMConexao();
  for (auto _ : state) {
    // Emptying the table and building 10,000 employees are kept out of the library's time; the
    // separate clock below starts after them too.
    state.PauseTiming();
    con.ExecuteDirect("DELETE FROM CALCULOENCARGOS");
    teste_encargos::TCalculoEncargoTeste t;
    std::unique_ptr<TnClientDataSet> base;
    Preparar(t, base);
    state.ResumeTiming();
    const auto inicio = std::chrono::steady_clock::now();
    t.GerarCalculoEncargos(base.get());
    // An intermediate reading from the same start, so tempoEncargos below includes it: 300 ms here
    // and 500 ms there mean 200 ms of writing.
    tempoCalculo = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    t.inserirCalculoEncargos();
    tempoEncargos = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    state.counters["linhas"] = t.CalculoEncargosNormal()->RecordCount();
  }
}

// Inserts rows of the same number and keys as the charge step, without calculating which rules
// apply.
void Direto(benchmark::State& state) {
  Banco();
  TnDMConexao& con = *nDMConexao();
  for (auto _ : state) {
    state.PauseTiming();
    con.ExecuteDirect("DELETE FROM CALCULOENCARGOS");
    // The values are gathered while the timing is paused; turning them into commands and executing
    // them is measured.
    TCommandInsert ins("CALCULOENCARGOS",
                       "CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO, "
                       "CODIGOFUNCCONTR, INDAPURACAO, SEQ, REGRA, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, "
                       "CODIGOLOTACAO, FATOR, ALIQUOTA, BASECALCULO, VALOR, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO",
                       con.PegarTipoCon());
    for (int f = 1; f <= kFuncionarios; ++f)
      for (int r = 1; r <= 4; ++r) {
        const double b = 1000 + (f % 997) * 1.37;
        // VALOR is 20% of the base, in line with the 20.0 in ALIQUOTA: for f = 1, 1001.37 gives
        // 200.274. The codes follow the formula used in Preparar.
        ins.AddValues({1138 + (r % 4), 1, D(2024, 1, 1), 1, 10, f, 1, 1, r, 3, 507, 1, 100, 100.0, 20.0, b,
                       b * 0.2, 0, D(2024, 1, 1), 1});
      }
    state.ResumeTiming();
    const auto inicio = std::chrono::steady_clock::now();
    TBlockCommand bloco(&con, con.PegarTipoCon());
    bloco.AddCommands(ins.ToCommandList());
    bloco.ExecutarComTransacao();
    tempoDireto = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
  }
}

// The order of the two does not matter, since each empties CALCULOENCARGOS before it starts.
BENCHMARK(Encargos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Direto)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Without a run of Direto there is no divisor, so nothing is printed.
  if (tempoDireto > 0)
    std::printf("Encargos (cálculo e gravação): %.0f ms, dos quais cálculo %.0f ms; inserção direta: %.0f ms; "
                "razão %.2f\n",
                tempoEncargos, tempoCalculo, tempoDireto, tempoEncargos / tempoDireto);
  benchmark::Shutdown();
  return 0;
}
