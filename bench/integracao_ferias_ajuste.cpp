// The adjustment-competence vacation integration correction for a
// competence with 10,000 contracts on vacation (five vacation events each),
// run as the host runs it, against a yardstick in the same process that
// reads the same receipt, vacation-event and period rows with one SELECT
// per table and inserts the same FERIASEVDCTO rows with one prepared
// statement in one transaction. Reported: both times and their ratio (aim:
// at most 3), on embedded Firebird and, when FOLHA_PG names a server, on
// PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace {

using Relogio = std::chrono::steady_clock;
constexpr int kContratos = 10000;
const int kEventos[] = {300, 301, 302, 303, 304};

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preencher() {
  pl::TTransacao t;
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
  pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
                        "(1, 1, 1, DATE '2025-01-01')");
  for (int e : kEventos)
    pl::ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (:E, 'Férias', "
                          "'03.01.01')",
                          pl::Variant(e));
  std::vector<std::vector<pl::Variant>> periodo, recibos, eventos, calculo;
  for (int c = 1; c <= kContratos; ++c) {
    periodo.push_back({c});
    recibos.push_back({c});
    for (int e : kEventos) {
      eventos.push_back({c, e, 100.0 + e});
      calculo.push_back({c, e});
    }
  }
  pl::ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :C, 1)",
                      periodo);
  pl::ExecutarSQLLote("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
                      "SEQRECIBOFERIAS, DATAFINALFERIAS, DIASFERIAS, TIPORECIBO) VALUES (1, :C, DATE '2024-01-01', "
                      "DATE '2025-01-20', 1, DATE '2025-02-18', 30, 1)",
                      recibos);
  pl::ExecutarSQLLote("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
                      "SEQRECIBOFERIAS, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (1, :C, "
                      "DATE '2024-01-01', DATE '2025-01-20', 1, :E, :V, 30, :V, 1)",
                      eventos);
  pl::ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                      "VALOREVENTO) VALUES (1, :C, 1, :E, 1)",
                      calculo);
  t.Commit();
}

// The same rows read plainly, and the same rows inserted with one statement.
void Yardstick() {
  auto periodos = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR FROM FUNCPERCALCULO");
  auto recibos = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DIASFERIAS, DATAFINALFERIAS FROM "
      "RECIBOFERIAS");
  auto eventos = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM "
      "FERIASEVENTO");
  auto calculo = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO FROM "
                                 "CALCULOEVENTO");
  benchmark::DoNotOptimize(periodos->RecordCount() + recibos->RecordCount() + calculo->RecordCount());
  std::vector<std::vector<pl::Variant>> linhas;
  for (eventos->First(); !eventos->Eof(); eventos->Next())
    linhas.push_back({eventos->Fields(1)->AsInteger(), eventos->Fields(2)->AsInteger(),
                      eventos->Fields(5)->AsFloat() / 30 * 12, eventos->Fields(6)->AsVariant()});
  pl::TTransacao t;
  pl::ExecutarSQLLote("INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAINICIAL, "
                      "DATAINICIALFERIAS, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, SEQ, "
                      "SEQRECIBOFERIAS) VALUES (1, 1, :C, DATE '2024-01-01', DATE '2025-01-20', :E, :V, 12, :V, :O, 2, 1)",
                      linhas);
  t.Commit();
}

void IntegracaoAjuste(benchmark::State& state, pl::TTipoCon tipo) {
  TAmbienteTelaBench amb(state, tipo, &Preencher, "folha-bench-integferias-", STAFFDESK_PLUGIN);
  if (!amb.Pronto()) return;
  double tela = 0, medida = 0;
  int linhas = 0;
  for (auto _ : state) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPCorrigirIntegracaoFeriasEvdcto";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pCompet", "01/2025"}, {"pLimpar", "1"}};
    auto t0 = Relogio::now();
    const pl::TnResultadoExecucao r = pl::ExecutarTela(p);
    tela = Ms(t0);
    if (r.Codigo != pl::csConcluido || r.Arvore.ParaTexto().find("Ocorreu erro") != std::string::npos) {
      state.SkipWithError(("a correção falhou: " + r.Mensagem + r.Arvore.ParaTexto()).c_str());
      break;
    }
    linhas = pl::ExecutarSQL("SELECT COUNT(*) FROM FERIASEVDCTO")->Fields(0)->AsInteger();
    t0 = Relogio::now();
    Yardstick();
    medida = Ms(t0);
  }
  state.counters["correcao_ms"] = tela;
  state.counters["medida_ms"] = medida;
  state.counters["linhas"] = linhas;
  state.counters["razao"] = medida > 0 ? tela / medida : 0;
}

BENCHMARK_CAPTURE(IntegracaoAjuste, firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IntegracaoAjuste, postgresql, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
