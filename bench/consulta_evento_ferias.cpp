// The vacation events query over 2,000 contracts with one open acquisition
// period each: the screen assumes the 2,000 receipts, calculates them in
// simulation and undoes it all, against inserting the same 2,000 receipts
// and calculating and keeping them (calculation type 50) in the same
// process. Reported: both times and their ratio (aim: at most 1.3), on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "DemoEmpresa.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

using Relogio = std::chrono::steady_clock;
constexpr int kContratos = 2000;
constexpr int kEmpresa = 3;
// The screen gets this number as pDiasFerias and CalcularEGuardar uses it for the last day, but
// its INSERT has the 20 written out for DIASFERIAS. All of them must agree.
constexpr int kDias = 20;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Company 3 with the contracts; only the first open period of each is kept
// open, so that every contract has exactly one.
void Gerar() {
  bench_demo::GerarEmpresa(kContratos);
  pl::TTransacao t;
  // The subquery finds the earliest start per contract and every later period gets situation 2.
  // With periods starting in 2023, 2024 and 2025, only the one of 2023 is left untouched.
  // CalcularEGuardar later picks periods by situation 1, so this decides how many receipts it
  // inserts.
  pl::ExecutarSQLDireto(
      "UPDATE PERIODOAQUIS SET SITPERIODO = 2 WHERE CODIGOEMPRESA = 3 AND DATAINICIAL > (SELECT MIN(X.DATAINICIAL) "
      "FROM PERIODOAQUIS X WHERE X.CODIGOEMPRESA = PERIODOAQUIS.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = "
      "PERIODOAQUIS.CODIGOFUNCCONTR)");
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 3");
  t.Commit();
}

int Contar(const char* sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }

// The same receipts as the query assumes, calculated and kept.
void CalcularEGuardar(pl::TDateTime inicio, pl::TDateTime pgto) {
  // One transaction covers the receipts and their calculation, and the commit comes last, so both
  // are kept together.
  pl::TTransacao t;
  // One INSERT with a SELECT creates a receipt for each open period of company 3. The first day
  // counts as a vacation day, hence kDias - 1: 1 July plus 19 days ends on 20 July, which makes 20
  // days.
  pl::ExecutarSQLDireto(
      "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, "
      "DIASFERIAS, DIASREMUN, DIASABONO, PAGAUMTERCO, PAGAADTO13, DATAPGTO, DESCADTO, FORMAGERACAO, "
      "DIASDOBROFERIAS, DIASDOBROABONO, TIPORECIBO, DESCONTPARCELA, NUMEROPARCELA, DIASPREMIO, CODIGOUSUARIO, "
      "ORIGEMDADO, SEQRECIBOFERIAS) SELECT PA.CODIGOEMPRESA, PA.CODIGOFUNCCONTR, PA.DATAINICIAL, :I, :F, 20, 0, 0, "
      "'0', '1', :P, '0', 0, 0, 0, 1, '0', 0, 0, 0, 0, 1 FROM PERIODOAQUIS PA WHERE PA.CODIGOEMPRESA = 3 AND "
      "PA.SITPERIODO = 1",
      pl::VarArrayOf({pl::Variant::FromDate(inicio), pl::Variant::FromDate(pl::IncDay(inicio, kDias - 1)),
                      pl::Variant::FromDate(pgto)}));
  TCalculoFolha c;
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(50);
  c.Recalcular = true;
  // The competence is the first day of the month in which the vacation starts; a start on 15 July
  // would also give 1 July. First and last day of the calculation are both the start date.
  c.Compet = pl::StartOfTheMonth(inicio);
  c.DataInicial = inicio;
  c.DataFinal = inicio;
  c.DataPgto = pgto;
  c.DataPgtoDiret = pgto;
  c.Empresas = std::to_string(kEmpresa);
  c.PossuiComplAdto = true;
  c.MultiCalculo = true;
  c.UtilMemCalc = true;
  // Matches the SEQRECIBOFERIAS of 1, the last value in the INSERT above.
  c.SeqReciboFerias = 1;
  c.ExecutarCalculo(tiNenhum);
  t.Commit();
}

void ConsultaEventoFerias(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = pl::TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  bench_demo::CarregarDemo();
  Gerar();
  pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  pl::SetarValorExternalVar("gCodigoEmpresa", std::to_string(kEmpresa));
  pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);
  pl::TDateTime inicio = 0, pgto = 0;
  // Day comes before month: 1 July and 27 June 2025. The screen receives the same two dates as
  // text below, so a change must be made in both places or the two sides would calculate different
  // vacations.
  pl::TryStrToDateTime("01/07/2025", inicio);
  pl::TryStrToDateTime("27/06/2025", pgto);
  {
    // Runs before the loop so that it is counted in neither time.
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  double consulta = 0, calculo = 0;
  int linhas = 0;
  for (auto _ : state) {
    // Counts the receipts of all companies, so one left behind by the screen would show up
    // wherever it was written.
    const int recibos = Contar("SELECT COUNT(*) FROM RECIBOFERIAS");
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPConsultaEventoFerias";
    p.Valores = {{"pCodigoEmpresa", std::to_string(kEmpresa)}, {"pDataInicialFerias", "01/07/2025"},
                 {"pDataPgtoFerias", "27/06/2025"}, {"pFormaCalculo", "1"}, {"pDiasFerias", std::to_string(kDias)},
                 {"pListar", "1"}, {"pDetalhar", "1"}};
    auto t0 = Relogio::now();
    const pl::TnResultadoExecucao r = pl::ExecutarTela(p);
    consulta = Ms(t0);
    // The count is compared before the yardstick adds its own receipts; afterwards the check could
    // no longer tell whose they are. On failure the loop ends, but the clean-up after it still
    // runs.
    if (r.Codigo != pl::csConcluido || Contar("SELECT COUNT(*) FROM RECIBOFERIAS") != recibos) {
      state.SkipWithError(("a consulta falhou ou deixou recibos: " + r.Mensagem).c_str());
      break;
    }
    t0 = Relogio::now();
    // Must come after the screen: it commits its receipts, and a query run afterwards would meet
    // periods that already have one.
    CalcularEGuardar(inicio, pgto);
    calculo = Ms(t0);
    // Read outside the measured time, this shows how many receipts the yardstick really worked on,
    // together with any the company had before.
    linhas = Contar("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 3");
  }
  state.counters["consulta_ms"] = consulta;
  state.counters["calculo_ms"] = calculo;
  state.counters["recibos"] = linhas;
  // For example, 1,300 ms against 1,000 ms gives 1.3, just at the aim. It stays 0 when the loop
  // was left before the yardstick ran.
  state.counters["razao"] = calculo > 0 ? consulta / calculo : 0;
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::LimparExternalVars();
  pl::DescarregarPlugin(modulo);
}

// One pass only: the yardstick keeps its receipts, so a second pass in the same database would
// start from different data.
BENCHMARK_CAPTURE(ConsultaEventoFerias, firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConsultaEventoFerias, postgresql, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
