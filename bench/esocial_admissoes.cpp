// The initial load of a company of 10,000 contracts: the S-2200 of each
// built from its registration rows (worker, contract, work place, job,
// salary, schedule, union, dependants) and stored through the writer (one
// transaction, data row and compressed XML per contract, in one recording
// batch), against a yardstick in the same run that reads the same
// registration rows with one SELECT per table and writes the same stored
// bytes with one prepared statement per table in one transaction; both
// times and their ratio are reported, on embedded Firebird and, when
// FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/ContratoAdmitidoBench.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ledger/eSocialXmlNaoPeriodicos.h"

namespace {

using namespace pl;

// Sizes both the registration and the expected number of S-2200 events, one per contract.
constexpr int kContratos = 10000;

// Times are in milliseconds. Each iteration overwrites them, so the last one is what main prints.
struct TTempos {
  double gravacao = 0, regua = 0;
  int transacoes = 0;
};
// An entry appears when a database type is first measured, so a skipped one has no line in the
// report.
std::map<TTipoCon, TTempos> tempos;


// Loads the registration in one transaction. The establishment's number starts with 11222333,
// which Regua gives as the employer's number, and the configuration's layout 12 is the one Regua
// stores; these have to be changed in both places.
void Preencher(TnDMConexao& con) {
  con.StartTransaction(1);
  TAutoExecBlockCommand b(&con, con.PegarTipoCon(), 1000);
  b.AddCommand("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')", Variant());
  b.AddCommand("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, 1, "
               "'11222333000181')",
               Variant());
  b.AddCommand("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, "
               "VERSAOLEIAUTEESOCIAL, MATRIZ) VALUES (1, DATE '2020-01-01', 1, 1, 99, 12, '1')",
               Variant());
  b.AddCommand("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Vendedor', '521110')", Variant());
  b.AddCommand("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL, MESDATABASE) VALUES (1, 'Sindicato', "
               "'60746948000112', 1)",
               Variant());
  for (int c = 1; c <= kContratos; ++c) {
    bench_esocial::AdicionarContratoAdmitido(b, c);
  }
  // Has to run before the commit, so that commands still held in the block belong to the
  // transaction.
  b.ExecuteBlock();
  con.Commit(1);
  // The statistics are refreshed after the commit and before any timing, so that the plans of both
  // roads reflect the loaded volume.
  AtualizarEstatisticas({"FUNCCONTRATO", "FUNCPESSOA", "FUNCLOCAL", "FUNCCARGO", "FUNCSALARIO", "FUNCESCALA",
                         "FUNCSINDICATO", "DEPENDENTE"},
                        &con);
}

// Lets each road start with empty event tables. The XML and data rows go before the transaction
// rows whose code they carry. The callers keep it outside the clock.
void Limpar(TnDMConexao& con) {
  con.StartTransaction(1);
  for (const char* t : {"ESOCIALXML", "ESOCIALDADOSS2200", "ESOCIALTRANSACAO"})
    ExecutarSQLDireto(std::string("DELETE FROM ") + t);
  con.Commit(1);
}

// The writer's road: every contract's S-2200 in one batch and transaction.
void Gravar(TnDMConexao& con) {
  // ORDER BY 1 sorts by the first column, the contract code; Regua uses the same order.
  auto contratos = ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAADM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 ORDER BY 1");
  con.StartTransaction(1);
  // No call below receives the batch: it works by being alive, so it must be constructed before
  // the first event.
  TnLoteGravacaoeSocial lote;
  for (contratos->First(); !contratos->Eof(); contratos->Next())
    TnMoxeSocialGravarEventoS2200::GravarEventoS2200(1, contratos->Fields(0)->AsInteger(),
                                                     contratos->Fields(1)->AsDateTime(),
                                                     TneSocialTipoOperacao::ntoCargaInicial);
  // Closes the batch after the last event and before the commit, so that whatever it still writes
  // falls in the same transaction.
  lote.Concluir();
  con.Commit(1);
}

// The yardstick: the registration rows read table by table, the same
// stored rows (the same XML bytes) written with one prepared statement per
// table.
void Regua(TnDMConexao& con) {
  for (const char* sql :
       {"SELECT * FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1", "SELECT * FROM FUNCPESSOA",
        "SELECT * FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1", "SELECT * FROM FUNCCARGO WHERE CODIGOEMPRESA = 1",
        "SELECT * FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1", "SELECT * FROM FUNCESCALA WHERE CODIGOEMPRESA = 1",
        "SELECT * FROM FUNCSINDICATO WHERE CODIGOEMPRESA = 1", "SELECT * FROM DEPENDENTE WHERE CODIGOEMPRESA = 1"}) {
    // The rows are fetched and dropped. Passing the count to DoNotOptimize keeps the result in
    // use, and the reading stays part of the yardstick's time.
    auto ds = ExecutarSQL(sql);
    benchmark::DoNotOptimize(ds->RecordCount());
  }
  auto contratos = ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAADM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 ORDER BY 1");
  const int n = contratos->RecordCount();
  // Takes a block of n codes in one call and treats the returned value as the last of them: for n
  // = 10000, a return of 20000 makes the first code 10001.
  std::int64_t codigo = PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", n) - n + 1;
  std::vector<std::vector<Variant>> transacoes, dados, xmls;
  // Read once, so all rows carry the same recording time.
  const Variant agora = Variant::FromDate(Now());
  TnLoteGravacaoeSocial lote;  // the builder reads the registration once per table
  // The code advances in the loop header together with the contract, so each row has its own code
  // from the reserved block.
  for (contratos->First(); !contratos->Eof(); contratos->Next(), ++codigo) {
    const int contrato = contratos->Fields(0)->AsInteger();
    TnTransacaoeSocial t;
    t.Empresa = 1;
    t.Evento = "S-2200";
    t.Data = contratos->Fields(1)->AsDateTime();
    t.Operacao = TneSocialTipoOperacao::ntoCargaInicial;
    t.Dados = {{"CODIGOFUNCCONTR", contrato}};
    TnContextoXMLeSocial c;
    // The context holds a pointer to the local t, so the XML has to be built before this round
    // ends.
    c.Transacao = &t;
    c.Codigo = codigo;
    c.Versao = TneSocialVersaoLeiaute::nvlS01_03;
    c.TipoAmbiente = 1;
    c.NrInscEmpregador = "11222333";
    c.IdEvento = "ID1112223330000002025080112000000001";
    const Variant cod(static_cast<long long>(codigo));
    // The order is that of the names in the INSERT below, from :E to :ID. DateOf drops any time of
    // day from the admission date.
    transacoes.push_back({1, cod, Variant::FromDate(DateOf(t.Data)), 5, "S-2200", 0, agora, 1, 12, c.IdEvento});
    dados.push_back({1, cod, contrato});
    // Building and compressing the document is work the writer cannot avoid either, so it counts
    // in the yardstick's time.
    xmls.push_back({1, cod, CompactarXML(MontarXMLS2200(c))});
  }
  // The transaction opens only once all rows are in memory, so it spans just the three inserts.
  // The transaction rows go first, because the data and XML rows refer to their codes.
  con.StartTransaction(1);
  ExecutarSQLLote(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, DATA, OPERACAO, EVENTO, STATUS, "
      "DATAHORALCTO, ORIGEMDADO, VERSAOLEIAUTEESOCIAL, IDEVENTO) VALUES (:E, :C, :D, :O, :EV, :S, :H, :OR, :V, :ID)",
      transacoes, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (:E, "
                  ":C, :K)",
                  dados, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (:E, :C, :X)", xmls,
                  &con);
  con.Commit(1);
}

// Prepares the database once, then times the writer and the yardstick one after the other on the
// same registration, clearing the event tables before each.
void Admissoes(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    // Returning here leaves tempos untouched, so the report omits this database.
    return;
  }
  TnDMConexao& con = banco->Abrir();
  // Half a day added to the date means noon on 10 August 2025. A fixed moment keeps the recorded
  // dates equal from run to run; the 0 at the end of the function undoes it.
  SetDataHoraFixa(EncodeDate(2025, 8, 10) + 0.5);
  eSocialMox().AtualizarEmpresas();
  Preencher(con);
  for (auto _ : state) {
    Limpar(con);
    const auto t0 = std::chrono::steady_clock::now();
    Gravar(con);
    const auto t1 = std::chrono::steady_clock::now();
    tempos[tipo].gravacao = std::chrono::duration<double, std::milli>(t1 - t0).count();
    // Has to be read before the next Limpar, while the table holds only the writer's rows; 10,000
    // are expected.
    tempos[tipo].transacoes = ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO")->Fields(0)->AsInteger();
    Limpar(con);
    const auto t2 = std::chrono::steady_clock::now();
    Regua(con);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  SetDataHoraFixa(0);
  // con refers to this connection, so it must not be used after this point.
  FecharConexao();
}

}  // namespace

// One iteration is enough for a load of this size, and the fixed count stops the library from
// repeating it.
BENCHMARK_CAPTURE(Admissoes, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Admissoes, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Runs after the benchmarks have filled the map. A yardstick time of 0 prints a ratio of 0 in
  // place of a division by zero; 3000 ms against 1500 ms prints 2.00.
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d contratos, %d S-2200, gravação %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kContratos, t.transacoes, t.gravacao, t.regua,
                t.regua > 0 ? t.gravacao / t.regua : 0.0);
  return 0;
}
