// The accounting preview (kind 0) of 10,000 employees with 20 calculated
// events each and a net pay (read by the special postings only), through
// TmoxOContabilizacao::Executar, against one query reading the same
// calculation rows into memory. Printed as counters: both times, their
// ratio, and the run without provisions (the share of the per-employee
// provision queries). On embedded Firebird and, when FOLHA_PG names a
// server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

using namespace pl;

namespace {

// With the net pay event added, Preencher writes 10,000 x 21 = 210,000 rows into CALCULOEVENTO.
constexpr int kEmpregados = 10000;
constexpr int kEventos = 20;
// Must stay outside 1..kEventos: Preencher adds this code to EVENTO next to the numbered ones, and
// an equal code would be there twice.
constexpr int kEventoLiquido = 99;

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

// Only the sources the preview of calculated events needs.
class TPrevia : public TmoxOContabilizacao {
 public:
  // These three overrides are empty, so a run through TPrevia skips whatever the base class does
  // in them. Preencher writes no tax or third-party rows for such steps to read.
  void VerifImpostoCalc() override {}
  void VerifTercOutEmp(const std::string&, bool) override {}
  void ContabilizarCompensacao(const std::string&, const std::string&) override {}
};

// Fills the empty database in one transaction. The codes tie the rows together: company 1,
// establishment 1, contract type 1, table group 1 and period 10 recur as literals in the later
// statements, in Previa's request and in the direct query, so a change to one has to be made in
// all of these places.
void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto(
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, CODIGOGRUPOTABELACONTABIL, CONTABILIZA, UTILRATEIO, "
      "RATEIOGERENCIAL) VALUES (1, 1, '1', 0, 0)");
  ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')");
  ExecutarSQLDireto("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOESTABCTB) VALUES (1, 1, 1)");
  ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '01')");
  // :A stands twice in the statement but two values are passed, so both uses share the first one:
  // COMPET and DATAINICIALFOLHA are 2025-06-01, DATAFINALFOLHA is 2025-06-30.
  ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 10, 1, :A, :A, :B)",
      VarArrayOf({D(2025, 6, 1), D(2025, 6, 30)}));
  // Rows are gathered here and sent below with one batch statement per table. The values in a row
  // follow the order of the placeholders in its statement.
  std::vector<std::vector<Variant>> evs, tabs, pessoas, contratos, locais, periodos, calc;
  for (int e = 1; e <= kEventos; ++e) {
    evs.push_back({e, "01.01." + std::to_string(10 + e)});
    // e % 8 spreads the 20 events over tables 100 to 107: events 1, 9 and 17 share table 101,
    // while 8 and 16 share table 100. Tables 101 to 104 get three events, the other four get two.
    tabs.push_back({e, 100 + e % 8});  // 8 accounting tables
  }
  // The net pay, without an accounting table: read by the special postings.
  evs.push_back({kEventoLiquido, "01.01.16.09"});
  // The bounds 100 and 108 go with the modulo 8 above; a wider modulo would link events to tables
  // that are not inserted here.
  for (int t = 100; t < 108; ++t)
    ExecutarSQLDireto(
        "INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, FORMACTB, TIPOLCTO, "
        "NIVELLCTODEBITO, "
        "NIVELLCTOCREDITO) VALUES (:T, 1, 1, 3, 2, 2)",
        t);
  for (int t = 100; t < 108; ++t)
    ExecutarSQLDireto(
        "INSERT INTO TABCTBEMP (CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED, "
        "CODIGOHIST) VALUES (1, :T, 1, 3000, 2000, 1)",
        t);
  for (int f = 1; f <= kEmpregados; ++f) {
    pessoas.push_back({f, "Empregado " + std::to_string(f)});
    contratos.push_back({f, f, D(2020, 1, 1)});
    locais.push_back({f, D(2020, 1, 1)});
    periodos.push_back({f, D(2020, 1, 1)});
    // Event e is worth 10 + e, from 11 to 30, which makes 410 per employee.
    for (int e = 1; e <= kEventos; ++e) calc.push_back({f, e, 10.0 + e});
    calc.push_back({f, kEventoLiquido, 1000.0});
  }
  ExecutarSQLLote("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (:A, :B)", evs);
  ExecutarSQLLote(
      "INSERT INTO EVENTOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB) VALUES (1, "
      ":A, :B)",
      tabs);
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:A, :B)", pessoas);
  ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES (1, :A, :B, 1, :C)",
      contratos);
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
      "VALUES (1, :A, :B, 1, '01')",
      locais);
  ExecutarSQLLote(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES (1, "
      ":A, 10, :B)",
      periodos);
  ExecutarSQLLote(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "VALOREVENTO) "
      "VALUES (1, :A, 10, :B, :C)",
      calc);
  t.Commit();
  // The planner's statistics of the filled tables, as the server's own
  // maintenance keeps them on a database in use.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"EMPRESA", "CFGEMPRESAMOX", "ESTAB", "CFGESTABMOX", "TIPOCONTRATO", "PERIODOCALCULO",
                               "TABELACONTABIL", "TABCTBEMP", "EVENTO", "EVENTOTABELACONTABIL", "FUNCPESSOA",
                               "FUNCCONTRATO", "FUNCLOCAL", "FUNCPERCALCULO", "CALCULOEVENTO"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// Times one preview run in milliseconds and hands back its number of entries through the
// parameter. The run object is new on each call, so nothing it holds carries over from the
// previous measurement, and building it and the request stays outside the clock.
double Previa(int& entradas) {
  TPrevia run;
  TmoxOContabilizacao::TRequisicao r;
  r.Empresas = "1";
  r.CodigoEmpresa = 1;
  r.CodigoPerCalculo = 10;
  r.DataLcto = EncodeDate(2025, 6, 30);
  r.AgruparLocalContabil = false;  // one entry per employee and table
  const auto t0 = std::chrono::steady_clock::now();
  auto ctb = run.Executar(r);
  const auto t1 = std::chrono::steady_clock::now();
  // Counted after the clock has stopped; a null result gives 0 entries.
  entradas = ctb ? ctb->Count() : 0;
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// Runs the whole comparison on one database: open, fill, then time the full preview, the preview
// without provisions and the direct query in the same process.
void Contabilizacao(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  Preencher();
  // The inner join with EVENTOTABELACONTABIL drops the net pay event, which has no table, so
  // 200,000 of the 210,000 calculation rows come back.
  const std::string direto =
      "SELECT CE.CODIGOFUNCCONTR, ET.CODIGOTABCTB, CE.VALOREVENTO, E.CODIGOESTRUT FROM CALCULOEVENTO CE "
      "JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
      "JOIN EVENTOTABELACONTABIL ET ON ET.CODIGOEVENTO = CE.CODIGOEVENTO AND ET.CODIGOGRUPOTABELACONTABIL = "
      "1 "
      "WHERE CE.CODIGOEMPRESA = 1 AND CE.CODIGOPERCALCULO = 10 ORDER BY CE.CODIGOFUNCCONTR, ET.CODIGOTABCTB";
  double tRun = 0, tSemProvisao = 0, tDireto = 0;
  int voltas = 0, entradas = 0;
  for (auto _ : state) {
    // Set again on each turn, because the second half of the turn leaves the flag at '0'.
    ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '1'");
    tRun += Previa(entradas);
    ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '0'");
    // A separate count, so that "entradas" keeps the figure of the full run.
    int semProvisao = 0;
    tSemProvisao += Previa(semProvisao);
    const auto t0 = std::chrono::steady_clock::now();
    // The clock covers the query and the walk over its rows, so the cost of fetching is included
    // wherever it falls.
    auto ds = ExecutarSQL(direto);
    double soma = 0;
    for (; !ds->Eof(); ds->Next()) soma += ds->Fields(2)->AsFloat();
    // Keeps the compiler from dropping the sum and the field reads that feed it.
    benchmark::DoNotOptimize(soma);
    tDireto += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ++voltas;
  }
  state.counters["entradas"] = entradas;
  state.counters["execucao_ms"] = tRun / voltas;
  state.counters["sem_provisoes_ms"] = tSemProvisao / voltas;
  state.counters["leitura_direta_ms"] = tDireto / voltas;
  state.counters["razao"] = tDireto > 0 ? tRun / tDireto : 0;
  // Closes the connection before banco is destroyed on return, and before the next benchmark opens
  // its own database.
  FecharConexao();
}

void BM_ContabilizacaoFirebird(benchmark::State& state) { Contabilizacao(state, TTipoCon::FireBird); }
void BM_ContabilizacaoPostgreSQL(benchmark::State& state) { Contabilizacao(state, TTipoCon::PostgreSQL); }
// One iteration, since the library would otherwise repeat the loop until its minimum time is
// reached. Its own time column spans both previews and the direct query together; the separate
// times are in the counters.
BENCHMARK(BM_ContabilizacaoFirebird)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ContabilizacaoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
