// The accounting consultation of a period of 10,000 employees with 20
// calculated events each, against a yardstick that runs the same accounting
// run writing the same consultation file (layout -1), reads that file back
// line by line and reads the period's calculated events with one SELECT.
// Printed as counters: both times and their ratio. On embedded Firebird
// and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/exports-imports/accounting/nMoxOConsultaContabil.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

using namespace pl;

namespace {

// Together with kEventos this sets the amount of data: 10,000 x 21 = 210,000 rows in
// CALCULOEVENTO, since the net event is added to the 20 numbered ones.
constexpr int kEmpregados = 10000;
constexpr int kEventos = 20;
// Must stay outside 1..kEventos, because Preencher writes it to EVENTO next to the codes 1 to 20.
// QueryEventos repeats the same 5020 as a literal parameter, so the two change together.
constexpr int kEventoLiquido = 5020;

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

// Fills the new database in one transaction: the few configuration rows with single statements,
// the bulk from vectors that are built first and then sent as batches. Regua, Consulta and
// QueryEventos rely on the keys fixed here: company 1, period 10 and competence June 2025.
void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto(
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, CODIGOGRUPOTABELACONTABIL, CONTABILIZA, UTILRATEIO, "
      "RATEIOGERENCIAL) VALUES (1, 1, '0', 0, 0)");
  ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')");
  ExecutarSQLDireto("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOESTABCTB) VALUES (1, 1, 1)");
  ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '01')");
  // Two values serve three places, because :A appears twice: the competence and the first day of
  // the period are both 1 June 2025, and :B is 30 June.
  ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 10, 1, :A, :A, :B)",
      VarArrayOf({D(2025, 6, 1), D(2025, 6, 30)}));
  std::vector<std::vector<Variant>> evs, tabs, pessoas, contratos, locais, periodos, calc;
  for (int e = 1; e <= kEventos; ++e) {
    evs.push_back({e, "01.01." + std::to_string(10 + e), "Evento " + std::to_string(e), 1});
    // 8 accounting tables; events 19 and 20 have none (listed from the payroll)
    if (e <= 18) tabs.push_back({e, 100 + e % 8});
  }
  // The net event has type 4 instead of 1 and gets no row in tabs, so it is calculated but tied to
  // no accounting table.
  evs.push_back({kEventoLiquido, "01.01.16.09", "Líquido", 4});
  for (int t = 100; t < 108; ++t)
    ExecutarSQLDireto(
        "INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, FORMACTB, TIPOLCTO, "
        "NIVELLCTODEBITO, NIVELLCTOCREDITO) VALUES (:T, 1, 1, 3, 2, 2)",
        t);
  for (int t = 100; t < 108; ++t)
    ExecutarSQLDireto(
        "INSERT INTO TABCTBEMP (CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED, "
        "CODIGOHIST) VALUES (1, :T, 1, 3000, 2000, 1)",
        t);
  for (int f = 1; f <= kEmpregados; ++f) {
    pessoas.push_back({f, "Empregado " + std::to_string(f)});
    // Person and contract share the number f, so contract 57 belongs to person 57 and no lookup is
    // needed while the rows are built.
    contratos.push_back({f, f, D(2020, 1, 1)});
    locais.push_back({f, D(2020, 1, 1)});
    periodos.push_back({f, D(2020, 1, 1)});
    // Values depend on the event alone: event 1 is worth 11.00 and event 20 is worth 30.00 for
    // each employee. The net value of 1000.00 below is a fixed figure, not the sum of these.
    for (int e = 1; e <= kEventos; ++e) calc.push_back({f, e, 10.0 + e});
    calc.push_back({f, kEventoLiquido, 1000.0});
  }
  // The batches go parents first: events before their table links, people before contracts,
  // contracts before places and period rows. A row thus never refers to one that is still to be
  // written.
  ExecutarSQLLote(
      "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT, DESCREVENTO, TIPOEVENTO) VALUES (:A, :B, :C, :D)", evs);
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
  // DATALOCAL carries the same 1 January 2020 as DATATRANSF in FUNCLOCAL, so the period row points
  // at an existing place of work.
  ExecutarSQLLote(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES (1, "
      ":A, 10, :B)",
      periodos);
  ExecutarSQLLote(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "VALOREVENTO) VALUES (1, :A, 10, :B, :C)",
      calc);
  t.Commit();
  // PostgreSQL plans queries from table statistics, which freshly loaded tables may not have yet.
  // ANALYZE runs after the commit and before the timed part, so that the plans rest on the real
  // row counts.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"EMPRESA", "CFGEMPRESAMOX", "ESTAB", "CFGESTABMOX", "TIPOCONTRATO", "PERIODOCALCULO",
                               "TABELACONTABIL", "TABCTBEMP", "EVENTO", "EVENTOTABELACONTABIL", "FUNCPESSOA",
                               "FUNCCONTRATO", "FUNCLOCAL", "FUNCPERCALCULO", "CALCULOEVENTO"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// Milliseconds since the given moment, with fractions. The steady clock never runs backwards, so a
// change of the system time can't distort a measurement.
double Ms(std::chrono::steady_clock::time_point a) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
}

// The yardstick: the same run into a folder, its file read back, the
// period's events read once.
double Regua(int& linhas) {
  // mkdtemp replaces the XXXXXX inside this very string, so it can't be const, and afterwards it
  // holds the name of the real folder. On failure the function returns 0 and leaves linhas as it
  // was.
  std::string molde = (std::filesystem::temp_directory_path() / "regua-ctb-XXXXXX").string();
  if (::mkdtemp(molde.data()) == nullptr) return 0;
  // The closing slash is needed because the file name is simply appended to pasta when the file is
  // read back.
  const std::string pasta = molde + "/";
  const auto t0 = std::chrono::steady_clock::now();
  {
    // The inner block ends before the time is taken, so releasing the run, the text and the
    // dataset counts as part of the yardstick, as releasing the consultation object does in
    // Consulta.
    TmoxOContabilizacao run;
    run.Executar("1", "", "", 0, 1, 10, 1, EncodeDate(2025, 6, 30), "", tcArquivo, 67, pasta, nullptr, nullptr, true,
                 true, -1, ocConsultaContabil, true, true);
    const std::string texto = LerArquivo(pasta + run.NomeArq());
    linhas = 0;
    std::size_t ini = 0, colunas = 0;
    // A line break at the end adds no empty line: "a\nb\n" gives two lines, and so does "a\nb",
    // where the missing break is replaced by the end of the text.
    while (ini < texto.size()) {
      std::size_t fim = texto.find('\n', ini);
      if (fim == std::string::npos) fim = texto.size();
      colunas += StrToStrArray(std::string_view(texto).substr(ini, fim - ini), "|").size();
      ++linhas;
      ini = fim + 1;
    }
    // The column count and the sum below are used for nothing else. DoNotOptimize keeps the
    // compiler from dropping the work that produces them.
    benchmark::DoNotOptimize(colunas);
    auto ds = ExecutarSQL(
        "SELECT CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, CE.VALOREVENTO FROM CALCULOEVENTO CE "
        "WHERE CE.CODIGOEMPRESA = 1 AND CE.CODIGOPERCALCULO = 10 ORDER BY CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO");
    double soma = 0;
    for (; !ds->Eof(); ds->Next()) soma += ds->Fields(2)->AsFloat();
    benchmark::DoNotOptimize(soma);
  }
  const double ms = Ms(t0);
  // The folder is deleted after the time was taken. With an error_code, remove_all reports a file
  // system failure there instead of throwing, so a leftover folder doesn't stop the benchmark.
  std::error_code ec;
  std::filesystem::remove_all(molde, ec);
  return ms;
}

double Consulta(int& linhas) {
  // The cursor and its fields are prepared before the clock starts. It must outlive the
  // consultation object, which gets only a pointer to it, and its rows are counted after that
  // object is gone.
  TnClientDataSet cursor;
  staffdesk::CriarCamposConsultaContabil(cursor);
  const auto t0 = std::chrono::steady_clock::now();
  {
    auto c = staffdesk::TnMoxOConsultaContabil::New();
    // The setters come first, then Executar, then the loading of the cursor. Company 1, period 10
    // and competence June 2025 repeat what Preencher wrote, and layout -1 is the one the
    // yardstick's run uses.
    c->SetCodigoEmpresa(1)
        .SetCodigoPerCalculo(10)
        .SetListar("1")
        .SetCodigoLayout(-1)
        .SetCompet(EncodeDate(2025, 6, 1))
        .SetTipoCalc(1)
        .SetCursorConsulta(&cursor)
        .Executar()
        .CarregarCursorConsulta();
  }
  const double ms = Ms(t0);
  linhas = cursor.RecordCount();
  return ms;
}

// The consultation's own query of the period's events, alone (profile).
double QueryEventos() {
  // The query text is a template with two %s places, both emptied here. If it had fewer than two,
  // find would return npos and replace would throw std::out_of_range. The text is ready before the
  // clock starts, so only running the query is timed.
  std::string sql = staffdesk::TnMoxSQLConsultaContabil::SqlPadraoConsultaContabilEvento();
  for (int i = 0; i < 2; ++i) sql.replace(sql.find("%s"), 2, "");
  const auto t0 = std::chrono::steady_clock::now();
  auto ds = ExecutarSQL(sql, VarArrayOf({1, 10, 5000, 5020}));
  benchmark::DoNotOptimize(ds->RecordCount());
  return Ms(t0);
}

void ConsultaContabil(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  // Leaving before the state loop is allowed once SkipWithError was called; the benchmark is then
  // reported as skipped with this message.
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  SetSinkProgressoPadrao(SinkProgressoSilencioso());
  Preencher();
  double tConsulta = 0, tRegua = 0, tEventos = 0;
  int voltas = 0, linhas = 0, linhasArquivo = 0;
  for (auto _ : state) {
    // The yardstick runs first, so the consultation may find rows already in the database cache.
    // Keep this order when comparing results between runs.
    tRegua += Regua(linhasArquivo);
    tConsulta += Consulta(linhas);
    tEventos += QueryEventos();
    ++voltas;
  }
  state.counters["linhas_cursor"] = linhas;
  state.counters["linhas_arquivo"] = linhasArquivo;
  state.counters["consulta_ms"] = tConsulta / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  state.counters["query_eventos_ms"] = tEventos / voltas;
  // A ratio of 1.5 means the consultation took 300 ms where the yardstick took 200 ms. It is 0
  // when the yardstick gave no time, as when its folder couldn't be created.
  state.counters["razao"] = tRegua > 0 ? tConsulta / tRegua : 0;
  // The connection is closed while banco still exists, as the test database object is destroyed
  // only when the function returns.
  FecharConexao();
}

void BM_ConsultaContabilFirebird(benchmark::State& state) { ConsultaContabil(state, TTipoCon::FireBird); }
void BM_ConsultaContabilPostgreSQL(benchmark::State& state) { ConsultaContabil(state, TTipoCon::PostgreSQL); }
// A fixed count of one pass matters: without it the library would call the function again with
// growing counts, and each call would fill a new database.
BENCHMARK(BM_ConsultaContabilFirebird)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConsultaContabilPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
