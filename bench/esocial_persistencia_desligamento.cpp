// Persisting 10,000 staged terminations (four amounts each) through the
// termination persistence screen: grid load, then one transaction per row
// (termination record and its history queue, four events, staged status,
// eSocial transaction and S-2299 row, history clean-up). Yardstick in the
// same run: the staged rows, their amounts and the relation rows the screen
// joins read with one SELECT per table, and the same RESCISAO,
// RESCISAOEVENTO, ESOCIALTRANSACAO and ESOCIALDADOSS2299 rows and the staged
// rows' status and transaction written with statements prepared once in one
// transaction. Both times and their ratio are reported, on embedded Firebird
// and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "bench/DespejoTabelas.h"
#include "bench/ImportacaoeSocialBench.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaDesligamentosImpXML.h"

namespace {

using namespace staffdesk;
using Linhas = std::vector<std::vector<pl::Variant>>;

// Scales the whole run: the rows Preparar stages, the size of the sequence block the yardstick
// reserves and the counts checked after the screen. With 10,000 the check expects 10,000
// terminations and 40,000 events.
const int kRegistros = esbench::Registros();
// Tied to the rubrics R1 to R4 that Preparar relates to events 101 to 104. Raising it needs a
// further relation row for the new rubric, and the yardstick's arithmetic over the amounts divides
// by it.
constexpr int kVerbas = 4;

// One contract per staged termination, each with a registration of its own.
void Preparar() {
  esbench::EmpresaPersistencia();
  // The yardstick does not look these relations up when it writes: it uses cause 7 as a literal
  // and computes events from 101 upwards. A changed code here has to be changed there too, or the
  // two sides stop writing the same rows.
  for (const char* sql :
       {"INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOSAQUE, TIPOAFASTSEFIP, TIPOAFASTCAGED, "
        "TIPOAFASTRAIS) VALUES (7, 'Sem justa causa', '01', 'I1', '31', 11)",
        "INSERT INTO IMPXMLCAUSADEMISSAORELAC (CODIGOEMPRESA, MTVDESLIG, CODIGOCAUSA) VALUES (1, '02', 7)",
        "INSERT INTO ESOCIALMOTIVODESLIG (CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG) VALUES ('02', 'Sem justa causa')",
        "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, CODIGOEVENTO) VALUES (1, 'R1', 101)",
        "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, CODIGOEVENTO) VALUES (1, 'R2', 102)",
        "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, CODIGOEVENTO) VALUES (1, 'R3', 103)",
        "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, CODIGOEVENTO) VALUES (1, 'R4', 104)"})
    pl::ExecutarSQLDireto(sql);
  Linhas pessoas, contratos, deslig, verbas;
  // Person, contract and registration share the number i, so contract 5 belongs to person 5 and
  // has registration M5. The yardstick leans on this numbering when it derives contract numbers by
  // counting rows.
  for (int i = 1; i <= kRegistros; ++i) {
    // The large base keeps the text at eleven digits: i = 1 gives 10000000001. The id on the next
    // line gets a fixed width in the same way, ID100000001.
    const std::string cpf = std::to_string(10000000000LL + i);
    const std::string id = "ID" + std::to_string(100000000 + i);
    pessoas.push_back({i, "Pessoa " + std::to_string(i), cpf});
    contratos.push_back({i, i, "M" + std::to_string(i)});
    deslig.push_back({id, cpf, "M" + std::to_string(i), "1.1." + std::to_string(1000000 + i)});
    // The amount depends on both rubric and employee, so rows can be told apart: employee 3 with
    // R2 gets quantity 2 and value 203.
    for (int r = 1; r <= kVerbas; ++r) verbas.push_back({id, cpf, "R" + std::to_string(r), 1.0 * r, 100.0 * r + i});
  }
  pl::TTransacao t(pl::nDMConexao(), 1);
  // Values reach the statement by position, not by name: the row {i, name, cpf} fills :C, :N and
  // :F in the order they appear. Reordering either the placeholders or the row breaks the pairing.
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:C, :N, :F)", pessoas);
  pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM, MATRICULAESOCIAL) VALUES (1, :C, :P, 1, DATE '2019-03-01', :M)",
                      contratos);
  pl::ExecutarSQLLote("INSERT INTO IMPXMLDESLIG (CODIGOEMPRESA, IDEVENTO, CPFTRAB, MATRICULA, MTVDESLIG, DTDESLIG, "
                      "NRRECIBO, ESOCIALVERSAO) VALUES (1, :I, :C, :M, '02', DATE '2024-06-14', :R, 12)",
                      deslig);
  pl::ExecutarSQLLote("INSERT INTO IMPXMLDESLIGDETVERB (CODIGOEMPRESA, IDEVENTO, CPFTRAB, CODLOTACAO, CODRUBR, "
                      "QTDRUBR, VRRUBR) VALUES (1, :I, :C, 'LOT1', :R, :Q, :V)",
                      verbas);
  // Committed before the statistics are refreshed, so that they are taken over rows already in
  // place.
  t.Commit();
  // A live database has statistics of its tables: without them PostgreSQL
  // plans the freshly loaded ones as empty.
  pl::AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "IMPXMLDESLIG", "IMPXMLDESLIGDETVERB", "IMPXMLRUBRICARELAC"});
}

void Limpar() {
  // Runs after the screen and again after the yardstick, so both start from the same state. The
  // results are deleted, while the staged terminations stay and merely get their status,
  // transaction and cause set back to null; their amounts are not touched.
  esbench::ExecutarEmTransacao({"DELETE FROM RESCISAO", "DELETE FROM RESCISAOEVENTO", "DELETE FROM RESCISAOHS",
                                "DELETE FROM ESOCIALDADOSS2299", "DELETE FROM ESOCIALTRANSACAO",
                                "UPDATE IMPXMLDESLIG SET STATUSDESLIG = NULL, CODIGOTRANSACAO = NULL, "
                                "CODIGOMOTDEM = NULL"});
}

void PersistenciaDesligamento(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  // An empty result ends the benchmark before a table is filled, which is how a database that is
  // not available drops out of the run.
  if (!banco) return;
  Preparar();
  // Company 1 is the one all staged rows carry. Both settings are made before the screen is
  // created, so they are in force during its creation and its grid load.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "1");
  // Declared outside the loop because they are reported after it. Each pass overwrites them, so
  // the last pass would be the one reported; the registrations below ask for a single pass.
  double tempoTela = 0, tempoRegua = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    // The screen is created by class name and comes back as the base component. The cast gives
    // access to its own two methods, while c is kept for the destruction.
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaDesligamentosImpXML");
    auto* tela = dynamic_cast<TnMoxDPPersistenciaDesligamentosImpXML*>(c);
    // Order matters: this call loads the grid, and the next one persists the rows selected in it.
    tela->Executar();
    tela->PersistirSelecionados();
    // Destruction falls inside the measured time, and tela points to the same object, so neither
    // pointer may be used after this line.
    pl::DestruirDMDefinitivo(c);
    const auto t1 = std::chrono::steady_clock::now();
    tempoTela = std::chrono::duration<double>(t1 - t0).count();
    // Pauses the library's own clock for the checks and the clean-up. The reported seconds come
    // from t0 to t3 and leave this stretch out by themselves.
    state.PauseTiming();
    // With FOLHA_BENCH_DESPEJO set, the rows the screen wrote, to compare two builds.
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tela" : "pg.tela");
    // Must run before Limpar empties these tables. A mismatch marks the run as failed but does not
    // leave the loop, so the yardstick below still executes.
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM RESCISAO")->Fields(0)->AsInteger() != kRegistros ||
        pl::ExecutarSQL("SELECT COUNT(*) FROM RESCISAOEVENTO")->Fields(0)->AsInteger() != kRegistros * kVerbas ||
        pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO")->Fields(0)->AsInteger() != kRegistros)
      state.SkipWithError("linhas não gravadas");
    // The yardstick inserts rows for the same contracts, so the screen's rows have to be gone
    // first.
    Limpar();
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      auto staged = pl::ExecutarSQL("SELECT IDEVENTO, CPFTRAB, MATRICULA, MTVDESLIG, DTDESLIG, NRRECIBO FROM "
                                    "IMPXMLDESLIG WHERE CODIGOEMPRESA = 1");
      auto det = pl::ExecutarSQL("SELECT IDEVENTO, CPFTRAB, CODRUBR, QTDRUBR, VRRUBR FROM IMPXMLDESLIGDETVERB WHERE "
                                 "CODIGOEMPRESA = 1");
      auto rel = pl::ExecutarSQL("SELECT CODRUBR, CODIGOEVENTO FROM IMPXMLRUBRICARELAC WHERE CODIGOEMPRESA = 1");
      auto causa = pl::ExecutarSQL("SELECT MTVDESLIG, CODIGOCAUSA FROM IMPXMLCAUSADEMISSAORELAC WHERE CODIGOEMPRESA = 1");
      auto cd = pl::ExecutarSQL("SELECT CODIGOCAUSA, CODIGOSAQUE, TIPOAFASTSEFIP FROM CAUSADEMISSAO");
      auto contr = pl::ExecutarSQL(
          "SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA, MATRICULAESOCIAL, DATAADM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
      auto pessoa = pl::ExecutarSQL("SELECT CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC FROM FUNCPESSOA");
      auto estab = pl::ExecutarSQL("SELECT NOMEESTAB FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
      auto motivo = pl::ExecutarSQL("SELECT CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG FROM ESOCIALMOTIVODESLIG");
      // Using the record counts keeps the reads whose rows are not walked below from looking
      // unused to the optimizer.
      benchmark::DoNotOptimize(det->RecordCount() + rel->RecordCount() + causa->RecordCount() + cd->RecordCount() +
                               contr->RecordCount() + pessoa->RecordCount() + estab->RecordCount() +
                               motivo->RecordCount());
      Linhas rescisoes, eventos, transacoes, dados, status;
      const pl::Variant dia = pl::Variant::FromDate(pl::EncodeDate(2024, 6, 14));
      const pl::Variant pagamento = pl::Variant::FromDate(pl::EncodeDate(2024, 6, 21));
      const pl::Variant agora = pl::Variant::FromDate(pl::Now());
      // One call reserves a whole block of codes, taking the returned number as the last of it. If
      // 25,000 comes back for 10,000 rows, primeiro is 15,000 and the rows use 15,001 to 25,000.
      const std::int64_t primeiro = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", kRegistros) - kRegistros;
      int i = 0;
      for (staged->First(); !staged->Eof(); staged->Next(), ++i) {
        const int contrato = i + 1;
        const std::int64_t codigo = primeiro + i + 1;
        rescisoes.push_back({contrato, dia, pagamento});
        transacoes.push_back({codigo, agora, staged->FieldByName("NRRECIBO")->AsString()});
        dados.push_back({codigo, contrato});
        status.push_back({codigo, staged->FieldByName("CPFTRAB")->AsString(), staged->FieldByName("IDEVENTO")->AsString()});
      }
      // The counter restarts and now numbers amounts, four to a contract. Row 5 gives contract 5 /
      // 4 + 1 = 2 and event 101 + 5 % 4 = 102; quantity and value come from the row read.
      i = 0;
      for (det->First(); !det->Eof(); det->Next(), ++i)
        eventos.push_back({i / kVerbas + 1, 101 + i % kVerbas, det->FieldByName("QTDRUBR")->AsFloat(),
                           det->FieldByName("VRRUBR")->AsFloat()});
      // Opened after the reads and the building of the rows, so the transaction spans just the
      // five batches.
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, "
                          "AVISOPREVIO, CODIGOCAUSA, DATARESC, DATAPGTORESC, DIASTRAB) VALUES (1, :F, 1, 1, 3, 7, :D, "
                          ":P, 14)",
                          rescisoes);
      pl::ExecutarSQLLote("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
                          "BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (1, :F, 1, :E, 0, :R, :V, 1)",
                          eventos);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                          "DATAHORALCTO, RECIBO, ORIGEMDADO) VALUES (1, :C, 'S-2299', 8, :H, :R, 3)",
                          transacoes);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                          "COMPLEMENTAR, TIPORESCISAO) VALUES (1, :C, :F, 1, 1)",
                          dados);
      // Writes two of the columns that Limpar sets back to null, finding the staged row by
      // company, CPF and event id.
      pl::ExecutarSQLLote("UPDATE IMPXMLDESLIG SET STATUSDESLIG = 4, CODIGOTRANSACAO = :C WHERE CODIGOEMPRESA = 1 AND "
                          "CPFTRAB = :P AND IDEVENTO = :I",
                          status);
      t.Commit();
    }
    // Read after the block has closed, so freeing the datasets and row lists counts for the
    // yardstick, just as destroying the screen counts for the screen.
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
    state.PauseTiming();
    Limpar();
    state.ResumeTiming();
  }
  esbench::InformarTempos(state, "tela_s", tempoTela, tempoRegua);
}

// One fixed iteration, since a pass persists the full load; without it the library would choose
// the number of repetitions itself.
BENCHMARK_CAPTURE(PersistenciaDesligamento, Firebird, pl::TTipoCon::FireBird)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersistenciaDesligamento, PostgreSQL, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Stands outside the unnamed namespace because it defines the program's main function.
BENCHMARK_MAIN();
