// Persisting the staged S-1200 remunerations of 10,000 employees (six items
// each, one competence) through the remuneration persistence screen, as the
// host runs it (grid load, then the save: the calculation period, each
// contract enrolled with its statement id, its calculated events, the items'
// status and the S-1200 transaction with its data row). Yardstick in the same
// run: the same staged rows, rubric relation and contracts read with one
// SELECT per table, and the same rows written with one statement per table
// prepared once, in one transaction. Both times and their ratio are
// reported, on embedded Firebird and, when FOLHA_PG names a server, on
// PostgreSQL.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "bench/DespejoTabelas.h"
#include "bench/ImportacaoeSocialBench.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/screens/Execucao.h"

namespace {

using Linhas = std::vector<std::vector<pl::Variant>>;

// Sets the number of employees, and with it the expected counts: 10,000 employees give 60,000
// calculated events and 10,000 transactions.
const int kRegistros = esbench::Registros();
// Items per employee, and also the number of events and rubrics created. It has to stay at 1 or
// more, since the yardstick recognises an employee's first item by rubric R1.
constexpr int kItens = 6;

// Stages one remuneration, one statement D1 and six items per employee, joined by CPF and event
// id. All of them fall in the competence 2023-01, a text repeated in the three staged tables and
// in the yardstick's UPDATE.
void Preparar() {
  esbench::EmpresaPersistencia();
  Linhas eventos, rubricas, pessoas, contratos, remun, dm, itens;
  // Rubric and event share a number, so R4 leads to event 4. The yardstick reads this relation
  // back instead of computing it.
  for (int e = 1; e <= kItens; ++e) {
    eventos.push_back({e, "Evento " + std::to_string(e)});
    rubricas.push_back({"R" + std::to_string(e), e});
  }
  for (int i = 1; i <= kRegistros; ++i) {
    const std::string cpf = std::to_string(10000000000LL + i);
    const std::string id = "ID" + std::to_string(i);
    pessoas.push_back({i, "Pessoa " + std::to_string(i), cpf});
    // Contract i belongs to person i and carries registration M followed by i; the items repeat
    // that registration, which is how they lead back to the contract.
    contratos.push_back({i, i, "M" + std::to_string(i)});
    remun.push_back({cpf, id, "1.1." + std::to_string(1000000 + i)});
    dm.push_back({cpf, id});
    // Values vary by item and employee while staying small: item 3 of employee 205 gets 300 + 205
    // % 100 = 305.
    for (int e = 1; e <= kItens; ++e)
      itens.push_back({cpf, "M" + std::to_string(i), "R" + std::to_string(e), 100.0 * e + i % 100, id});
  }
  // A single transaction covers the whole load, so it is committed once and not per table.
  pl::TTransacao t(pl::nDMConexao(), 1);
  pl::ExecutarSQLLote("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (:C, :D, 4)", eventos);
  pl::ExecutarSQLLote("INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, :R, "
                      "1000, :E)",
                      rubricas);
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:C, :N, :F)", pessoas);
  pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM, MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, :C, :P, 1, DATE '2019-03-01', :M, 101)",
                      contratos);
  pl::ExecutarSQLLote("INSERT INTO IMPXMLREMUNERACAO (CODIGOEMPRESA, INDAPURACAO, PERAPUR, CPFTRAB, IDEVENTO, "
                      "NRRECIBO, ESOCIALVERSAO, NRINSC) VALUES (1, 1, '2023-01', :C, :I, :R, 11, '12345678')",
                      remun);
  pl::ExecutarSQLLote("INSERT INTO IMPXMLDMDEVTRAB (CODIGOEMPRESA, INDAPURACAO, PERAPUR, CPFTRAB, IDEDMDEV, CODCATEG, "
                      "IDEVENTO) VALUES (1, 1, '2023-01', :C, 'D1', 101, :I)",
                      dm);
  // The six items of an employee share statement, location and rubric table, so CODRUBR is the
  // column that tells them apart. The yardstick's UPDATE needs it in its condition for that
  // reason.
  pl::ExecutarSQLLote("INSERT INTO IMPXMLINFOPERAPUR (CODIGOEMPRESA, INDAPURACAO, PERAPUR, CPFTRAB, IDEDMDEV, TPINSC, "
                      "NRINSC, CODLOTACAO, MATRICULA, CODRUBR, IDETABRUBR, QTDRUBR, VRRUBR, IDEVENTO) VALUES (1, 1, "
                      "'2023-01', :C, 'D1', 1, '12345678000190', 'L1', :M, :R, 'T1', 0, :V, :I)",
                      itens);
  // Has to come before the ANALYZE statements, which should see the loaded rows.
  t.Commit();
  // Statistics as the server keeps them for tables filled a while ago: right
  // after the bulk fill the planner would take the staged tables as empty.
  if (pl::nDMConexao()->PegarTipoCon() == pl::TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "IMPXMLREMUNERACAO", "IMPXMLDMDEVTRAB",
                               "IMPXMLINFOPERAPUR", "IMPXMLRUBRICARELAC", "IMPXMLPAGAMENTOS"})
      pl::ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// Used after each side. Rows that carry the calculation period's code go before the period itself,
// and the S-1200 data before its transaction. The staged rows remain; only their status and
// transaction code return to null.
void Limpar() {
  esbench::ExecutarEmTransacao({"DELETE FROM CALCULOEVENTO", "DELETE FROM FUNCPERCALCULO",
                                "DELETE FROM ESOCIALIDEDMDEVS1210", "DELETE FROM PERIODOCALCULO",
                                "DELETE FROM ESOCIALDADOSS1200", "DELETE FROM ESOCIALTRANSACAO",
                                "UPDATE IMPXMLINFOPERAPUR SET STATUSINFOPERAPUR = NULL",
                                "UPDATE IMPXMLREMUNERACAO SET CODIGOTRANSACAO = NULL"});
}

void PersistenciaRemuneracao(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  // Without a database the function leaves here, before it changes the current folder or any
  // setting.
  if (!banco) return;
  Preparar();
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");  // the screen's selection
  pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "1");
  // The host's run leaves a file of the grid in the current folder.
  const auto pasta = std::filesystem::temp_directory_path() / ("bench_remun_" + std::to_string(::getpid()));
  // The process id in the name keeps two runs at the same time from sharing a folder. An existing
  // folder is accepted without error.
  std::filesystem::create_directories(pasta);
  // The current folder belongs to the whole process, and the second benchmark runs in the same
  // one, so the old path is kept to be restored at the end.
  const auto antes = std::filesystem::current_path();
  std::filesystem::current_path(pasta);
  double tempoTela = 0, tempoRegua = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPPersistenciaRemuneracaoImpXML";
    // Filled before the optional load run below, so that run and the save work with the same
    // parameters.
    p.Valores = {{"pDiaPagtoDecimoIntegral", "20"},
                 {"pDiaPagtoDecimoAdiantamento", "30"},
                 {"pDiaPagtoAdiantamentoSalario", "20"},
                 {"pDiaPagtoPLR", "15"},
                 {"pHoraCentesimal", "0"}};
    // Runs the screen once without a button, to show the load's share of the time as carga_s. This
    // happens after t0, so with the variable set tela_s covers this extra run as well as the save.
    if (std::getenv("FOLHA_BENCH_SO_CARGA")) {
      const auto c0 = std::chrono::steady_clock::now();
      pl::ExecutarTela(p);
      state.counters["carga_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - c0).count();
    }
    // Set after the optional run on purpose: with the button in the list from the start, that run
    // would save too.
    p.Botoes = {"Gravar"};
    const auto r = pl::ExecutarTela(p);
    const auto t1 = std::chrono::steady_clock::now();
    tempoTela = std::chrono::duration<double>(t1 - t0).count();
    state.PauseTiming();
    // With FOLHA_BENCH_DESPEJO set, the rows the screen wrote, to compare two builds.
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tela" : "pg.tela");
    // Three conditions must hold: the screen finished, each item became a calculated event and
    // each employee got a transaction. On failure the message carries up to 400 characters of the
    // result tree; a shorter tree is taken whole.
    if (r.Codigo != pl::csConcluido ||
        pl::ExecutarSQL("SELECT COUNT(*) FROM CALCULOEVENTO")->Fields(0)->AsInteger() != kRegistros * kItens ||
        pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO")->Fields(0)->AsInteger() != kRegistros)
      state.SkipWithError(("linhas não gravadas: " + r.Mensagem + r.Arvore.ParaTexto().substr(0, 400)).c_str());
    // Clears the screen's output so that the yardstick inserts the same keys into empty tables,
    // among them period 1, which it writes as a literal.
    Limpar();
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      auto remun = pl::ExecutarSQL("SELECT CPFTRAB, IDEVENTO, NRRECIBO, INDAPURACAO, PERAPUR FROM IMPXMLREMUNERACAO "
                                   "WHERE CODIGOEMPRESA = 1");
      auto dm = pl::ExecutarSQL("SELECT CPFTRAB, IDEDMDEV, CODCATEG FROM IMPXMLDMDEVTRAB WHERE CODIGOEMPRESA = 1");
      auto itens = pl::ExecutarSQL("SELECT CPFTRAB, IDEDMDEV, MATRICULA, CODRUBR, IDETABRUBR, CODLOTACAO, QTDRUBR, "
                                   "VRRUBR FROM IMPXMLINFOPERAPUR WHERE CODIGOEMPRESA = 1");
      auto rel = pl::ExecutarSQL("SELECT CODRUBR, NATRUBR, CODIGOEVENTO FROM IMPXMLRUBRICARELAC WHERE CODIGOEMPRESA = 1");
      auto contr = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
      benchmark::DoNotOptimize(dm->RecordCount() + remun->RecordCount());
      // Lookups from rubric to event and from registration to contract, for example R2 to 2 and M5
      // to 5. They let the item loop resolve its codes in memory instead of running a query per
      // row.
      std::map<std::string, int> evento, contrato;
      // A dataset just opened stands on its first row, so this loop and the next walk it without
      // calling First.
      for (; !rel->Eof(); rel->Next()) evento[rel->Fields(0)->AsString()] = rel->Fields(2)->AsInteger();
      for (; !contr->Eof(); contr->Next()) contrato[contr->Fields(1)->AsString()] = contr->Fields(0)->AsInteger();
      const pl::Variant compet = pl::Variant::FromDate(pl::EncodeDate(2023, 1, 1));
      const pl::Variant fim = pl::Variant::FromDate(pl::EncodeDate(2023, 1, 31));
      const pl::Variant pgto = pl::Variant::FromDate(pl::EncodeDate(2023, 1, 5));
      const pl::Variant agora = pl::Variant::FromDate(pl::Now());
      Linhas funcs, ides, calc, status, transacoes, dados;
      // One pass over the items feeds four lists. An employee adds one row to funcs and ides, and
      // six rows to calc and status.
      for (; !itens->Eof(); itens->Next()) {
        const std::string mat = itens->FieldByName("MATRICULA")->AsString();
        // Indexing the map would add a 0 for an unknown registration. Preparar gives a contract to
        // each registration used by the items, so the lookup finds its number.
        const int f = contrato[mat];
        // R1 occurs once per employee, so it serves as the marker for writing the contract's
        // enrolment and statement id a single time, with no set of contracts already seen.
        if (itens->FieldByName("CODRUBR")->AsString() == "R1") {
          funcs.push_back({f, pgto, agora});
          ides.push_back({f, itens->FieldByName("IDEDMDEV")->AsString()});
        }
        calc.push_back({f, evento[itens->FieldByName("CODRUBR")->AsString()], 0.0,
                        itens->FieldByName("VRRUBR")->AsFloat(), agora});
        // The six values follow the placeholders :C, :D, :R, :L, :M and :T of the UPDATE below.
        // Values are paired by position, so both orders must change together.
        status.push_back({itens->FieldByName("CPFTRAB")->AsString(), itens->FieldByName("IDEDMDEV")->AsString(),
                          itens->FieldByName("CODRUBR")->AsString(), itens->FieldByName("CODLOTACAO")->AsString(),
                          mat, itens->FieldByName("IDETABRUBR")->AsString()});
      }
      // Takes all codes in one call and treats the answer as the last of the block: 10,000
      // returned for 10,000 rows makes primeiro 0 and the codes 1 to 10,000.
      const std::int64_t primeiro = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", kRegistros) - kRegistros;
      int i = 0;
      for (remun->First(); !remun->Eof(); remun->Next(), ++i) {
        const std::int64_t codigo = primeiro + i + 1;
        transacoes.push_back({codigo, agora, remun->FieldByName("NRRECIBO")->AsString()});
        // Shares codigo with the transaction row built just before, which is the link between the
        // two tables.
        dados.push_back({codigo, compet, remun->FieldByName("CPFTRAB")->AsString()});
      }
      // Starts once all rows are built in memory, so reading and preparing stay outside the
      // transaction but inside the measured time.
      pl::TTransacao t(pl::nDMConexao(), 1);
      // A single row, so no batch. Three values fill five places because :C and :P each appear
      // twice: the array follows the order in which the names first appear, :C, :F, :P.
      pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                            "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, SEQ, POSSUIPARCELAMENTO) VALUES "
                            "(1, 1, 1, :C, :C, :F, :P, :P, 0, '0')",
                            pl::VarArrayOf({compet, fim, pgto}));
      // Written after the period row, whose code 1 these rows refer to; the events further down
      // refer to the same period and contract.
      pl::ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAPGTOFOLHA, "
                          "SEQCALCULO, EMITEENVEL, CODIGOEMPRESAIMP, ORIGEMDADO, DATAHORALCTO, GERARESOCIAL) VALUES (1, "
                          "1, :F, :P, 0, '1', 1, 3, :H, 1)",
                          funcs);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
                          "IDEDMDEVMENSAL) VALUES (1, :F, 1, :D)",
                          ides);
      // The largest insert, with one row per staged item. The reference :R receives the constant
      // 0.0 put into calc above.
      pl::ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, "
                          "BASEEVENTO, REFEREVENTO, VALOREVENTO, DATAHORALCTO, ORIGEMDADO) VALUES (1, 1, :F, :E, 0, :R, "
                          ":V, :H, 3)",
                          calc);
      // One execution per item, so 60,000 updates for 10,000 employees, all through a statement
      // prepared once.
      pl::ExecutarSQLLote("UPDATE IMPXMLINFOPERAPUR SET STATUSINFOPERAPUR = 4 WHERE CODIGOEMPRESA = 1 AND INDAPURACAO = "
                          "1 AND CPFTRAB = :C AND PERAPUR = '2023-01' AND IDEDMDEV = :D AND CODRUBR = :R AND "
                          "CODLOTACAO = :L AND MATRICULA = :M AND IDETABRUBR = :T",
                          status);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                          "DATAHORALCTO, RECIBO, ORIGEMDADO) VALUES (1, :C, 'S-1200', 8, :H, :R, 3)",
                          transacoes);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "
                          "INDAPURACAO) VALUES (1, :C, :D, :F, 1)",
                          dados);
      t.Commit();
    }
    // Taken after the closing brace, so the release of the datasets, maps and row lists is part of
    // the yardstick's time.
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
    state.PauseTiming();
    Limpar();
    state.ResumeTiming();
  }
  // The old folder is restored before the removal, since the process should not be standing in the
  // folder it deletes and later relative paths must resolve as before.
  std::filesystem::current_path(antes);
  std::filesystem::remove_all(pasta);
  esbench::InformarTempos(state, "tela_s", tempoTela, tempoRegua);
}

// A fixed single iteration keeps the library from repeating a pass that already handles the full
// load. The name after the function tells the two databases apart in the results.
BENCHMARK_CAPTURE(PersistenciaRemuneracao, Firebird, pl::TTipoCon::FireBird)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersistenciaRemuneracao, PostgreSQL, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
