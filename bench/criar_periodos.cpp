// The period creation of an automated run for 1,000 companies, through the
// creation screen as the run's step drives it, against inserting the same
// 1,000 PERIODOCALCULO rows with one prepared statement in the same process.
// Each company has its main establishment and last month's period, so that
// the screen reads the previous competence, takes the next code and works
// out the payment date (fifth working day of the next month). On
// PostgreSQL the filled tables are analysed first, as the server's own
// maintenance would. Reported: both times and their ratio (aim: at most 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Variant.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

constexpr int kEmpresas = 1000;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preparar() {
  std::vector<std::vector<Variant>> empresas;
  for (int e = 1; e <= kEmpresas; ++e) empresas.push_back({e});
  TTransacao t;
  ExecutarSQLLote("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, 'Empresa')", empresas);
  ExecutarSQLLote("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (:E, 1, 'Matriz')", empresas);
  ExecutarSQLLote("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                  "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (:E, 1, 1, DATE '2030-06-01', DATE '2030-06-01', "
                  "DATE '2030-06-30')",
                  empresas);
  ExecutarSQLDireto("INSERT INTO CFGCALCAUTOINICIAL (CODIGOCONFIG, DESCRICAOCONFIG, CODIGOGRUPOPROC, PERFILCALCULO, "
                    "PASSOSEXECUCAO) VALUES (1, 'Bench', 0, 2, 'CALCULO')");
  ExecutarSQLDireto("INSERT INTO CFGCALCAUTOCALCULO (CODIGOCONFIG, TIPOCALCULO) VALUES (1, 1)");
  t.Commit();
  // The planner's statistics of the filled tables, as the server's own
  // maintenance keeps them on a database in use.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"EMPRESA", "ESTAB", "PERIODOCALCULO"}) ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

int Criados() {
  return ExecutarSQL("SELECT COUNT(*) FROM PERIODOCALCULO WHERE COMPET = DATE '2030-07-01'")->Fields(0)->AsInteger();
}

void CriacaoPeriodos(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  SetarValorExternalVar("gCodigoEmpresa", "1");
  Preparar();
  std::vector<std::vector<Variant>> linhas;
  for (int e = 1; e <= kEmpresas; ++e) linhas.push_back({e});

  double tela = 0, lote = 0;
  for (auto _ : state) {
    auto inicio = Relogio::now();
    TnComponent* dm = CriarDMNovo("TnMoxDPCriarPeriodoCalculoAutomatico");
    auto* t = dynamic_cast<TnDMDovodOroza*>(dm);
    t->CriarForm();
    t->SetControlValues("pCodigoTipoCalc", "1");
    t->SetControlValues("pCompetencia", "07/2030");
    t->SetControlValues("pCodigoGrupoProc", "0");
    t->SetControlValues("pEmpresas", "1.." + std::to_string(kEmpresas));
    t->SetControlValues("pCodigoConfig", "1");
    t->SetControlValues("pDataPagamento", "");
    t->Executar();
    DestruirDMDefinitivo(dm);
    tela = Ms(inicio);
    if (Criados() != kEmpresas) {
      state.SkipWithError("a tela não criou os períodos");
      break;
    }
    ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE COMPET = DATE '2030-07-01'");

    inicio = Relogio::now();
    {
      TTransacao tr;
      ExecutarSQLLote("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                      "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO) VALUES (:E, 2, 1, DATE '2030-07-01', "
                      "DATE '2030-07-01', DATE '2030-07-31', DATE '2030-08-07')",
                      linhas);
      tr.Commit();
    }
    lote = Ms(inicio);
    ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE COMPET = DATE '2030-07-01'");
  }
  state.counters["tela_ms"] = tela;
  state.counters["insert_ms"] = lote;
  state.counters["razao"] = lote > 0 ? tela / lote : 0;
  LimparExternalVars();
  DescarregarPlugin(modulo);
}

BENCHMARK_CAPTURE(CriacaoPeriodos, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CriacaoPeriodos, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
