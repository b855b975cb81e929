// The meal calculation of 10,000 contracts for June 2025 (one meal-scale
// line each, by the days of a weekly scale: about 21 days a contract), run
// as `folha run TnMoxDPCalculoRefeicao Compet=06/2025 ...` runs it, against
// inserting the same detail rows with one prepared statement in one
// transaction. Reported: both times and their ratio (aim: at most 4), on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL. With
// FOLHA_BENCH_DESPEJO the rows of the database after the calculation go to
// files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/DespejoTabelas.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Variant.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

// Used both to create the contracts and to build the expected rows, so the two stay in step.
constexpr int kContratos = 10000;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Creates the scales, the meal price and the contracts. The choices here fix what the calculation
// must write: change the weekly scale or the meal quantities and the expected rows in
// CalculoRefeicao must change with them.
void Preparar() {
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, UTILREFEICAO) VALUES (1, 2)");
  ExecutarSQLDireto("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (1, 1)");
  ExecutarSQLDireto("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (2, 2)");
  ExecutarSQLDireto("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (3, 5)");
  ExecutarSQLDireto("INSERT INTO ESCALA (CODIGOESCALA, TABELAFERIADO) VALUES (1, 0)");
  // 1 January 2024 is a Monday, so d from 0 to 4 gives Monday to Friday working hours 1, d = 5
  // gives Saturday 2 and d = 6 gives Sunday 3.
  for (int d = 0; d < 7; ++d)
    ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, :D, :H)",
                      VarArrayOf({Variant::FromDate(EncodeDate(2024, 1, 1) + d), d < 5 ? 1 : (d == 5 ? 2 : 3)}));
  // One meal on working days and none on Saturdays or Sundays, which is why the expected rows
  // leave the weekends out.
  ExecutarSQLDireto("INSERT INTO ESCALAREFEICAODET (CODIGOESCALAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, CONFORME, "
                    "QTDEUTIL, QTDESABADO, QTDEDOMINGO, QTDEFERIADO, QTDEFIXA) VALUES (10, 100, 1, 1, 1, 0, 0, 1, 0)");
  // The yardstick's insert repeats this price of 25, along with the codes 100 and 1.
  ExecutarSQLDireto("INSERT INTO REFEICAOVALOROUTEMP (CODIGOOUTEMP, CODIGOTIPOREFEICAO, DATAINICIAL, VALORREFEICAO) "
                    "VALUES (100, 1, DATE '2025-01-01', 25)");
  std::vector<std::vector<Variant>> pessoas, contratos;
  // A contract row holds just its number, because the three inserts that use the list take
  // everything else as constants. :C serves as contract and as person code, so contract 7 belongs
  // to person 7.
  for (int c = 1; c <= kContratos; ++c) {
    pessoas.push_back({c, "Funcionário " + std::to_string(c)});
    contratos.push_back({c});
  }
  // The four batches, 40,000 rows in all, are committed together.
  TTransacao t;
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM, CATEGESOCIAL) VALUES (1, :C, :C, 1, DATE '2020-01-01', 101)",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
                  "VALUES (1, :C, DATE '2020-01-01', 1)",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
                  "CODIGOESCALAREFEICAO) VALUES (1, :C, DATE '2020-01-01', 10)",
                  contratos);
  t.Commit();
}

// Opens the database, loads the plugin and sets the company variables before the data is written
// and the screen run. The teardown clears the variables before it unloads the plugin, and banco,
// declared first, is destroyed last.
void CalculoRefeicao(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  SetarValorExternalVar("gCodigoEmpresa", "1");
  SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  Preparar();
  // the working days of June 2025, the rows the calculation writes
  std::vector<std::vector<Variant>> linhas;
  // June 2025 starts on a Sunday and has five Sundays and four Saturdays, so 30 - 9 = 21 days
  // remain, or 210,000 rows for 10,000 contracts. DayOfWeek counts from Sunday = 1 to Saturday =
  // 7. The list gives the expected count as well as the rows of the yardstick.
  for (int c = 1; c <= kContratos; ++c)
    for (TDateTime d = EncodeDate(2025, 6, 1); d <= EncodeDate(2025, 6, 30); d += 1)
      if (DayOfWeek(d) != 1 && DayOfWeek(d) != 7) linhas.push_back({c, Variant::FromDate(d)});

  double tela = 0, lote = 0;
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPCalculoRefeicao";
    p.Valores = {{"Compet", "06/2025"},  {"DataInicial", "01/06/2025"}, {"DataFinal", "30/06/2025"},
                 {"Recalcular", "1"},    {"Empresas", "1"},             {"pDescontarMesAnterior", "1"}};
    auto inicio = Relogio::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    // Taken before the dump and the count, so neither adds to the screen's time.
    tela = Ms(inicio);
    bench_demo::DespejarTabelas(std::string("calculo_refeicao.") + (tipo == TTipoCon::PostgreSQL ? "pg" : "fb"));
    const int gravadas = ExecutarSQL("SELECT COUNT(*) FROM REFEICAOQTDEDET")->Fields(0)->AsInteger();
    // A fast run that wrote too little must not pass as a result, so the status and the row count
    // are both checked. The break leaves lote at 0, which makes the reported ratio 0; the dump has
    // been called by then, even for a failed run.
    if (r.Codigo != csConcluido || gravadas != static_cast<int>(linhas.size())) {
      state.SkipWithError(("a tela não gravou os dias: " + r.Mensagem).c_str());
      break;
    }
    // The yardstick writes the same contracts and days again, so the rows of the calculation have
    // to go first.
    ExecutarSQLDireto("DELETE FROM REFEICAOQTDEDET");

    inicio = Relogio::now();
    {
      // The block ends the transaction before the clock is read, so the commit counts as part of
      // the insert time.
      TTransacao t;
      ExecutarSQLLote("INSERT INTO REFEICAOQTDEDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETREFEICAO, "
                      "CODIGOESCALAREFEICAO, DATAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, QTDEREFEICAO, "
                      "VALORREFEICAO, ORIGEMDADO) VALUES (1, :C, DATE '2025-06-01', 10, :D, 100, 1, 1, 25, 0)",
                      linhas);
      t.Commit();
    }
    lote = Ms(inicio);
    // Both tables are emptied, so a further iteration would not find the rows of this one.
    ExecutarSQLDireto("DELETE FROM REFEICAOQTDEDET");
    ExecutarSQLDireto("DELETE FROM REFEICAOQTDE");
  }
  state.counters["tela_ms"] = tela;
  state.counters["insert_ms"] = lote;
  state.counters["razao"] = lote > 0 ? tela / lote : 0;
  LimparExternalVars();
  DescarregarPlugin(modulo);
}

// Each database gets its own named benchmark with a single iteration, so the counters are those of
// that one run.
BENCHMARK_CAPTURE(CalculoRefeicao, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculoRefeicao, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
