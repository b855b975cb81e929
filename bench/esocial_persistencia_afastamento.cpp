// Persisting 10,000 staged S-2230 leaves through the leave persistence
// screen (grid load, then one transaction per row: the payroll leave and its
// history queue, the staged status, the eSocial transaction and its S-2230
// row, the history clean-up). Yardstick in the same run: the same staged
// rows, the contracts' leaves and acquisition periods read with one SELECT
// per table, and the same AFASTAMENTO, transaction and data rows and the
// staged rows' status written with statements prepared once in one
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
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaAfastamentoImpXML.h"

namespace {

using namespace staffdesk;
using Linhas = std::vector<std::vector<pl::Variant>>;

// Fixed at start-up; the staged rows, the size of the reserved code block and the row checks all
// depend on it being one value.
const int kRegistros = esbench::Registros();

// Loads people, contracts and staged leaves whose numbers all derive from the same i. The
// yardstick relies on this when it works out a contract from its registration.
void Preparar() {
  esbench::EmpresaPersistencia();
  // These two rows link reason '01' to situation 3. Every staged leave carries reason '01', and
  // the yardstick writes CODIGOSIT 3 directly, so the three places must agree.
  for (const char* sql :
       {"INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, AFASTAMENTOESOCIAL) VALUES (3, 'Acidente', '01')",
        "INSERT INTO IMPXMLSITUACAORELAC (CODIGOEMPRESA, CODMOTAFAST, CODSITUACAO) VALUES (1, '01', 3)"})
    pl::ExecutarSQLDireto(sql);
  Linhas pessoas, contratos, licencas;
  for (int i = 1; i <= kRegistros; ++i) {
    const std::string cpf = std::to_string(10000000000LL + i);
    pessoas.push_back({i, "Pessoa " + std::to_string(i), cpf});
    contratos.push_back({i, i, "M" + std::to_string(i)});
    // For i = 7 the row is "ID7", "10000000007", "M7" and "1.1.1000007". Adding 1000000 keeps the
    // receipts equally long whatever the record number, up to 8,999,999.
    licencas.push_back({"ID" + std::to_string(i), cpf, "M" + std::to_string(i), "1.1." + std::to_string(1000000 + i)});
  }
  pl::TTransacao t(pl::nDMConexao(), 1);
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:C, :N, :F)", pessoas);
  pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM, MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, :C, :P, 1, DATE '2019-03-01', :M, 101)",
                      contratos);
  // Each leave runs from 10 to 19 March 2024. The yardstick repeats these dates as constants
  // instead of reading them back, so a change here is needed there too.
  pl::ExecutarSQLLote("INSERT INTO IMPXMLAFASTAMENTORELAC (CODIGOEMPRESA, IDEVENTO, CPFTRAB, MATRICULA, CODCATEG, "
                      "DTINIAFAST, DTTERMAFAST, CODMOTAFAST, INFOMESMOMTV, NRRECIBO, ESOCIALVERSAO, SEQIMPORTACAO) "
                      "VALUES (1, :ID, :C, :M, 101, DATE '2024-03-10', DATE '2024-03-19', '01', 'N', :R, 11, 1)",
                      licencas);
  // Committed before the statistics are refreshed, so that the refresh can see the loaded rows.
  t.Commit();
  // A live database has statistics of its tables: without them PostgreSQL
  // plans the freshly loaded ones as empty.
  pl::AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "IMPXMLAFASTAMENTORELAC", "IMPXMLSITUACAORELAC", "SITUACAO"});
}

// Puts the database back as Preparar left it for the next half. The staged leaves are kept and
// only their status and transaction code are cleared, since both halves start from them.
void Limpar() {
  esbench::ExecutarEmTransacao({"DELETE FROM AFASTAMENTO", "DELETE FROM AFASTAMENTOHS",
                                "DELETE FROM ESOCIALDADOSS2230", "DELETE FROM ESOCIALTRANSACAO",
                                "UPDATE IMPXMLAFASTAMENTORELAC SET STATUSAFASTAMENTO = NULL, CODIGOTRANSACAO = NULL"});
}

void PersistenciaAfastamento(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  Preparar();
  // The active company and the import work area setting are in place before the screen is created
  // below.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "1");
  double tempoTela = 0, tempoRegua = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    // The screen is created by its registered class name and comes back as the base type. The cast
    // gives access to its own methods, while c is kept for destroying it.
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaAfastamentoImpXML");
    auto* tela = dynamic_cast<TnMoxDPPersistenciaAfastamentoImpXML*>(c);
    // Executar comes first because it loads the grid whose rows GravarSelecionados then writes.
    tela->Executar();
    tela->GravarSelecionados();
    // Destroyed before t1, so the screen's time covers its whole life, from creation to release.
    pl::DestruirDMDefinitivo(c);
    const auto t1 = std::chrono::steady_clock::now();
    tempoTela = std::chrono::duration<double>(t1 - t0).count();
    state.PauseTiming();
    // With FOLHA_BENCH_DESPEJO set, the rows the screen wrote, to compare two builds.
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tela" : "pg.tela");
    // Each staged leave must have produced one payroll leave and one eSocial transaction. The
    // counts are taken before Limpar removes the rows.
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM AFASTAMENTO")->Fields(0)->AsInteger() != kRegistros ||
        pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO")->Fields(0)->AsInteger() != kRegistros)
      state.SkipWithError("linhas não gravadas");
    Limpar();
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      auto staged = pl::ExecutarSQL("SELECT IDEVENTO, MATRICULA, DTINIAFAST, DTTERMAFAST, NRRECIBO FROM "
                                    "IMPXMLAFASTAMENTORELAC WHERE CODIGOEMPRESA = 1");
      // Limpar has just emptied AFASTAMENTO, so this read measures the query itself and not the
      // fetching of rows.
      auto afast = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAAFAST FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1");
      auto periodos = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAINICIAL FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1");
      auto contr = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
      benchmark::DoNotOptimize(afast->RecordCount() + periodos->RecordCount() + contr->RecordCount());
      Linhas licencas, transacoes, dados, status;
      const pl::Variant dia = pl::Variant::FromDate(pl::EncodeDate(2024, 3, 10));
      const pl::Variant fim = pl::Variant::FromDate(pl::EncodeDate(2024, 3, 19));
      const pl::Variant agora = pl::Variant::FromDate(pl::Now());
      // Reserves all the codes in one call and steps back to the number before the block. If the
      // call returns 25000 for 10000 records, primeiro is 15000 and the loop hands out 15001 to
      // 25000.
      const std::int64_t primeiro = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", kRegistros) - kRegistros;
      int i = 0;
      // i moves together with the cursor, so codes follow the order in which the rows are read. No
      // sorting is needed, because each code is stored beside its own contract and event id.
      for (staged->First(); !staged->Eof(); staged->Next(), ++i) {
        const std::string id = staged->FieldByName("IDEVENTO")->AsString();
        // Dropping the leading M turns "M123" into contract 123, which holds only because Preparar
        // numbers contracts and registrations alike. std::stoi throws if what remains does not
        // start with a number.
        const int contrato = std::stoi(staged->FieldByName("MATRICULA")->AsString().substr(1));
        const std::int64_t codigo = primeiro + i + 1;
        licencas.push_back({contrato, dia, fim, agora});
        transacoes.push_back({codigo, agora, staged->FieldByName("NRRECIBO")->AsString()});
        dados.push_back({codigo, contrato, dia});
        status.push_back({codigo, id});
      }
      // Three inserts and the status update share this transaction, so the leaves, their
      // transactions and the staged status are stored together.
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "
                          "DATATERMINO, PERDE13, ORIGEMDADO, STATUSENVIOESOCIAL, DATAHORALCTO) VALUES (1, :F, :D, 1, 3, "
                          ":T, '1', 3, 99, :H)",
                          licencas);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                          "DATAHORALCTO, RECIBO, ORIGEMDADO) VALUES (1, :C, 'S-2230', 8, :H, :R, 3)",
                          transacoes);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALDADOSS2230 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                          "DATAAFAST, SEQ) VALUES (1, :C, :F, :D, 1)",
                          dados);
      pl::ExecutarSQLLote("UPDATE IMPXMLAFASTAMENTORELAC SET STATUSAFASTAMENTO = 4, CODIGOTRANSACAO = :C WHERE "
                          "CODIGOEMPRESA = 1 AND IDEVENTO = :I",
                          status);
      // Part of the timed section, like the commits the screen makes for its rows.
      t.Commit();
    }
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
    state.PauseTiming();
    // The yardstick's rows go as well, outside the measured time, so a further pass would start
    // from clean tables.
    Limpar();
    state.ResumeTiming();
  }
  // Receives the raw seconds of both halves; only the first label is chosen here, to name the
  // screen's time.
  esbench::InformarTempos(state, "tela_s", tempoTela, tempoRegua);
}

// Runs once per database, and Preparar runs on each call before the loop.
BENCHMARK_CAPTURE(PersistenciaAfastamento, Firebird, pl::TTipoCon::FireBird)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersistenciaAfastamento, PostgreSQL, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
