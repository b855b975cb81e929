// The contribution bases of the employer-contribution calculation for one
// company of 10,000 employees x 30 calculated events (groups 80, 82 and 83):
// the whole bases step (removal, base query, numbering, recording) and, in
// the same run on the same database, a plain bound insert of the same base
// rows; both times and their ratio are reported, on embedded Firebird and,
// when FOLHA_PG names a server, on PostgreSQL. The planner's statistics are
// refreshed after the load, as a database in use has them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/core/Format.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronal.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocial.h"

namespace {

using namespace pl;

constexpr int kFuncionarios = 10000;
constexpr int kEventos = 30;

// Filled by Bases and printed by main once the runs are over. A database that was skipped gets no
// entry and therefore no line in the summary.
std::map<TTipoCon, std::pair<double, double>> tempos;  // bases step, plain insert (ms)
std::map<TTipoCon, double> consultas;                  // the base query alone (ms)

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

// Loads the whole company in one transaction through a command block of 1000. Each employee adds
// 34 commands, 4 for the contract's own rows and 30 for the events, so 10,000 employees make
// 340,000.
void Preencher(TnDMConexao& con) {
  con.StartTransaction(1);
  TAutoExecBlockCommand b(&con, con.PegarTipoCon(), 1000);
  b.AddCommand("INSERT INTO EMPRESA (CODIGOEMPRESA) VALUES (1)");
  b.AddCommand("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, INDTRIBFOLHAPIS) VALUES (1, :D, 1)",
               D(2020, 1, 1));
  b.AddCommand("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
               "VALUES (1, 1, 1, :D)",
               D(2024, 3, 1));
  for (int e = 1; e <= kEventos; ++e) {
    // Events 1 to 25 are of type 1 and 26 to 30 of type 3. Event 30 alone also differs in its
    // three incidence codes, so the base query meets more than one combination.
    const bool desconto = e > 25;
    b.AddCommand("INSERT INTO EVENTO (CODIGOEVENTO, TIPOEVENTO, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP) "
                 "VALUES (:C, :T, :P, :F, :S)",
                 Variant{e, desconto ? 3 : 1, e == 30 ? 31 : 11, e == 30 ? 0 : 11, e == 30 ? "00" : "11"});
  }
  for (int f = 1; f <= kFuncionarios; ++f) {
    // Parameters are bound by name: :C appears twice in the text but takes a single value, so the
    // contract and the person share the same number.
    b.AddCommand("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                 "DATAADM, CATEGESOCIAL) VALUES (1, :C, :C, 1, :D, 101)",
                 Variant{f, D(2020, 1, 1)});
    b.AddCommand("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, :C, :D, 1)",
                 Variant{f, D(2020, 1, 1)});
    b.AddCommand("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
                 "VALUES (1, :C, :D, 1)",
                 Variant{f, D(2020, 1, 1)});
    b.AddCommand("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :C, 1)",
                 Variant(f));
    // The value depends only on f and e, so each load is identical. It runs from 100 to 196:
    // employee 1 with event 1 gives 100 + 8 = 108.
    for (int e = 1; e <= kEventos; ++e)
      b.AddCommand("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                   "VALOREVENTO) VALUES (1, :C, 1, :E, :V)",
                   Variant{f, e, 100.0 + (f * 7 + e) % 97});
  }
  // The block is executed before the commit, so that commands still held in it belong to this
  // transaction.
  b.ExecuteBlock();
  con.Commit(1);
}

void Bases(benchmark::State& state, TTipoCon tipo) {
  // Novo gives a null pointer when there is no server to use; the run is then reported as skipped
  // and the other database is still measured.
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  Preencher(con);
  // This follows the commit in Preencher, so the new rows are counted. Tables that the load leaves
  // empty are listed too, which lets the planner know their size as well.
  AtualizarEstatisticas({"EMPRESA", "ESOCIALCFG", "PERIODOCALCULO", "PERIODOCALCULOOUTINF", "EVENTO", "FUNCCONTRATO",
                         "FUNCLOCAL", "FUNCSINDICATO", "FUNCPERCALCULO", "CALCULOEVENTO", "CALCULORATEIO", "CALCULOPROF",
                         "SINDDISSIDIO", "SINDDISSIDIOCALCULOPARCDET", "CALCULOESOCIAL", "CALCULOENCARGOS"},
                        &con);
  for (auto _ : state) {
    // The base query alone, for the share of the step it takes.
    const auto q0 = std::chrono::steady_clock::now();
    // The three values are the month, the company and the last day of the month, here 1 March
    // 2024, 1 and 31 March 2024. The query runs before t0, so its time is reported separately and
    // is not part of the step's.
    auto consulta = ExecutarSQL(Format(TnMoxSQLCalculoPatronaleSocial::GetSQLBasesCalc(false, true), {std::string()}),
                                Variant{D(2024, 3, 1), 1, Variant::FromDate(EndOfTheMonth(EncodeDate(2024, 3, 1)))});
    consultas[tipo] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - q0).count();
    // The result is released before the clock starts, so freeing it is not charged to the step.
    consulta.reset();
    const auto t0 = std::chrono::steady_clock::now();
    // Declared after t0, so building the calculation object counts as part of the step.
    TBaseCalculo b;
    b.Compet = EncodeDate(2024, 3, 1);
    b.Empresas = "1";
    b.CalcularTerceiros = false;
    b.ExecutarCalculo();
    const auto t1 = std::chrono::steady_clock::now();
    tempos[tipo].first = std::chrono::duration<double, std::milli>(t1 - t0).count();
    // Without a result set the counter shows 0, which tells a run that produced no bases from a
    // real measurement.
    state.counters["linhas"] = b.CDSBaseCalcNormal ? b.CDSBaseCalcNormal->RecordCount() : 0;

    // The same rows, read back and inserted again with a plain bound insert.
    auto linhas = ExecutarSQL("SELECT * FROM CALCULOESOCIAL");
    // The rows are already held in linhas, so the table can be emptied and receive the same rows
    // again without clashing with the recorded ones. The removal ends before t2 and is not timed.
    ExecutarSQLDireto("DELETE FROM CALCULOESOCIAL");
    const auto t2 = std::chrono::steady_clock::now();
    con.StartTransaction(1);
    TAutoExecBlockCommand ins(&con, con.PegarTipoCon(), 1000);
    const int n = linhas->FieldCount();
    // Builds the column list and one marker per column. Two columns A and B give "A, B" and ":V0,
    // :V1"; the numbered names keep every value apart.
    std::string colunas, marcas;
    for (int i = 0; i < n; ++i) {
      colunas += (i ? ", " : "") + linhas->Fields(i)->FieldName();
      marcas += (i ? ", :V" : ":V") + std::to_string(i);
    }
    const std::string texto = "INSERT INTO CALCULOESOCIAL (" + colunas + ") VALUES (" + marcas + ")";
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
      std::vector<Variant> v;
      // Values are collected in field order, the same order as the markers, so value i lands in
      // column i.
      for (int i = 0; i < n; ++i) v.push_back(linhas->Fields(i)->AsVariant());
      ins.AddCommand(texto, Variant(v));
    }
    ins.ExecuteBlock();
    // The commit falls before t3, so the plain insert is charged for making its rows permanent as
    // well as for sending them.
    con.Commit(1);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].second = std::chrono::duration<double, std::milli>(t3 - t2).count();
    state.counters["passo_ms"] = tempos[tipo].first;
    state.counters["regua_ms"] = tempos[tipo].second;
    state.counters["razao"] = tempos[tipo].second > 0 ? tempos[tipo].first / tempos[tipo].second : 0.0;
  }
  // Closes the connection while banco is still alive, since it is only destroyed when the function
  // returns. The next database then starts without this one's connection.
  FecharConexao();
}

}  // namespace

// One iteration is enough for the times, which are assigned and not summed: a second one would
// overwrite the first, and would start with CALCULOESOCIAL already filled.
BENCHMARK_CAPTURE(Bases, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bases, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

// Written out in place of the library's macro because the summary needs the times that the
// benchmarks leave in tempos and consultas.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: passo das bases %.0f ms (consulta das bases %.0f ms), inserção simples %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", t.first, consultas[tipo], t.second,
                t.second > 0 ? t.first / t.second : 0.0);
  return 0;
}
