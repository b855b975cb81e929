// Persisting 10,000 staged S-2206 job changes through the job persistence
// screen (grid load, then one transaction per row: payroll row and its
// history queue, staged status, eSocial transaction and data row, history
// clean-up). Yardstick in the same run: the same staged rows, the contracts'
// job histories and the related jobs read with one SELECT per table, and the
// same FUNCCARGO, transaction and data rows and the staged rows' status
// written with statements prepared once in one transaction. Both times and
// their ratio are reported, on embedded Firebird and, when FOLHA_PG names a
// server, on PostgreSQL.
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
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaHistoricoImpXML.h"

namespace {

using namespace staffdesk;
using Linhas = std::vector<std::vector<pl::Variant>>;

const int kRegistros = esbench::Registros();

// One contract per staged change, each with a registration of its own.
void Preparar() {
  esbench::EmpresaPersistencia();
  for (const char* sql :
       {"INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (5, 'Analista', '252105')",
        "INSERT INTO IMPXMLCARGORELAC (CODIGOEMPRESA, SEQ, CODCARGOXML, NOMECARGO, CODIGOCBO, CODIGOCARGO) VALUES "
        "(1, 1, 'C1', 'ANALISTA', '252105', 5)"})
    pl::ExecutarSQLDireto(sql);
  Linhas pessoas, contratos, mudancas;
  for (int i = 1; i <= kRegistros; ++i) {
    const std::string cpf = std::to_string(10000000000LL + i);
    pessoas.push_back({i, "Pessoa " + std::to_string(i), cpf});
    contratos.push_back({i, i, "M" + std::to_string(i)});
    mudancas.push_back({i, cpf, "M" + std::to_string(i), "1.1." + std::to_string(1000000 + i)});
  }
  pl::TTransacao t(pl::nDMConexao(), 1);
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:C, :N, :F)", pessoas);
  pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM, MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, :C, :P, 1, DATE '2019-03-01', :M, 101)",
                      contratos);
  pl::ExecutarSQLLote("INSERT INTO IMPXMLHISTORICOCONTR (CODIGOEMPRESA, SEQ, CPFTRAB, MATRICULA, CODCATEG, "
                      "DTALTERACAO, CODCARGO, NRRECIBO, ESOCIALVERSAO) VALUES (1, :S, :C, :M, 101, DATE '2024-03-01', "
                      "'C1', :R, 11)",
                      mudancas);
  t.Commit();
  // A live database has statistics of its tables: without them PostgreSQL
  // plans the freshly loaded ones as empty.
  pl::AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "IMPXMLHISTORICOCONTR", "IMPXMLCARGORELAC", "CARGO"});
}

void Limpar() {
  esbench::ExecutarEmTransacao({"DELETE FROM FUNCCARGO", "DELETE FROM FUNCCARGOHS",
                                "DELETE FROM ESOCIALDADOSS2206", "DELETE FROM ESOCIALTRANSACAO",
                                "UPDATE IMPXMLHISTORICOCONTR SET STATUSFUNCARGO = NULL, CODIGOTRANSACAO = NULL"});
}

void PersistenciaCargo(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  Preparar();
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "1");
  double tempoTela = 0, tempoRegua = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaCargoImpXML");
    auto* tela = dynamic_cast<TnMoxDPPersistenciaCargoImpXML*>(c);
    tela->Executar();
    tela->GravarSelecionados();
    pl::DestruirDMDefinitivo(c);
    const auto t1 = std::chrono::steady_clock::now();
    tempoTela = std::chrono::duration<double>(t1 - t0).count();
    state.PauseTiming();
    // With FOLHA_BENCH_DESPEJO set, the rows the screen wrote, to compare two builds.
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tela" : "pg.tela");
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCCARGO")->Fields(0)->AsInteger() != kRegistros ||
        pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO")->Fields(0)->AsInteger() != kRegistros)
      state.SkipWithError("linhas não gravadas");
    Limpar();
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      auto staged = pl::ExecutarSQL("SELECT SEQ, MATRICULA, CODCARGO, NRRECIBO, DTALTERACAO FROM IMPXMLHISTORICOCONTR "
                                    "WHERE CODIGOEMPRESA = 1");
      auto hist = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOCARGO FROM FUNCCARGO WHERE CODIGOEMPRESA = 1");
      auto rel = pl::ExecutarSQL("SELECT CODCARGOXML, CODIGOCARGO FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = 1");
      auto contr = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
      benchmark::DoNotOptimize(hist->RecordCount() + rel->RecordCount() + contr->RecordCount());
      Linhas cargos, transacoes, dados, status;
      const pl::Variant dia = pl::Variant::FromDate(pl::EncodeDate(2024, 3, 1));
      const pl::Variant agora = pl::Variant::FromDate(pl::Now());
      const std::int64_t primeiro = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", kRegistros) - kRegistros;
      int i = 0;
      for (staged->First(); !staged->Eof(); staged->Next(), ++i) {
        const int seq = staged->FieldByName("SEQ")->AsInteger();
        const std::int64_t codigo = primeiro + i + 1;
        cargos.push_back({seq, dia, 5});
        transacoes.push_back({codigo, agora, staged->FieldByName("NRRECIBO")->AsString()});
        dados.push_back({codigo, seq, dia});
        status.push_back({codigo, seq});
      }
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO, "
                          "CODIGOMOTIVO, CODIGOFUNCAO) VALUES (1, :F, :D, :C, 1, 0)",
                          cargos);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                          "DATAHORALCTO, RECIBO, ORIGEMDADO) VALUES (1, :C, 'S-2206', 8, :H, :R, 3)",
                          transacoes);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALDADOSS2206 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                          "DATAINICIAL) VALUES (1, :C, :F, :D)",
                          dados);
      pl::ExecutarSQLLote("UPDATE IMPXMLHISTORICOCONTR SET STATUSFUNCARGO = 4, CODIGOTRANSACAO = :C WHERE "
                          "CODIGOEMPRESA = 1 AND SEQ = :S",
                          status);
      t.Commit();
    }
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
    state.PauseTiming();
    Limpar();
    state.ResumeTiming();
  }
  esbench::InformarTempos(state, "tela_s", tempoTela, tempoRegua);
}

BENCHMARK_CAPTURE(PersistenciaCargo, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersistenciaCargo, PostgreSQL, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
