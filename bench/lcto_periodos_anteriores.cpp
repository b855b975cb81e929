// Recording 10,000 event results of previous periods for 1,000 contracts
// through the event grid of the postings (the periods of the three
// competences created on the way, every contract enrolled), beside inserting
// the same CALCULOEVENTO rows with one prepared statement in one
// transaction. Both times and their ratio are printed, on Firebird and, with
// FOLHA_PG naming a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"

namespace {

constexpr int kContratos = 1000;
// With kContratos it fixes the expected total, 1,000 x 10 = 10,000 rows, which the check after the
// recording demands exactly.
constexpr int kEventosPorContrato = 10;
// One line of the final report; banco points at a string literal, so nothing has to own it.
struct TResultado {
  const char* banco;
  double tela, lote;
};
std::vector<TResultado> gResultados;
// Stays empty while all goes well. The catch and the row check fill it, and main then prints it,
// leaves out the report and returns 1.
std::string gErro;

double Ms(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}

// Spreads the events over January to March: event 1 falls in February, 2 in March, 3 in January,
// so ten events make 3, 4 and 3 rows per contract.
pl::TDateTime Compet(int evento) { return pl::EncodeDate(2025, 1 + evento % 3, 1); }

// Needs an open connection to a new test database. Admission and location share one date,
// 01/01/2020, well ahead of the months posted.
void Gerar() {
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Bench')");
  pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PGTOFOLHAMENSALADTO) VALUES (1, 1)");
  std::vector<std::vector<pl::Variant>> pessoas, contratos, locais;
  const pl::Variant adm = pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1));
  for (int i = 1; i <= kContratos; ++i) {
    pessoas.push_back({i, "Pessoa " + std::to_string(i)});
    contratos.push_back({i, i, adm});
    locais.push_back({i, adm});
  }
  // The events posted, which the screen looks up in the catalogue.
  std::vector<std::vector<pl::Variant>> eventos;
  for (int e = 1; e <= kEventosPorContrato; ++e) eventos.push_back({100 + e, "Evento " + std::to_string(100 + e)});
  pl::ComecarTransacao();
  pl::ExecutarSQLLote("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO) VALUES (:E, :D, 1)", eventos);
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
  pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM, FORMACALCULO) VALUES (1, :F, :P, 1, :D, 1)",
                      contratos);
  pl::ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
                      "(1, :F, :D, 1)",
                      locais);
  pl::ComitarTransacao();
}

// Database, plugin and seeds are created inside the iteration, so each one starts from a new
// database; only the recording and the batch enter the two counters.
void LctoPeriodosAnteriores(benchmark::State& state, pl::TTipoCon tipo) {
  double gTela = 0, gLote = 0;
  for (auto _ : state) {
    auto banco = pl::TBancoTeste::Novo(tipo);
    if (!banco) {
      state.SkipWithError("FOLHA_PG não definido");
      return;
    }
    banco->Abrir();
    pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    Gerar();
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPLctoEvento");
    auto* tela = static_cast<pl::TnDMDovodOrozaTab*>(dm);
    // The items are filled before Executar, and 01/2025 to 03/2025 spans just the months Compet
    // returns.
    tela->Item("pCodigoTipoCalc").SetValue("1");
    tela->Item("pCompetIni").SetValue("01/2025");
    tela->Item("pCompetFim").SetValue("03/2025");
    tela->Item("pCodigoEmpresa").SetValue("1");
    tela->Executar();
    // The reference points into the screen's form, so it must not be used after
    // DestruirDMDefinitivo.
    pl::TnGradeTela& g = *tela->GetForm().Grade("TnMoxDPLctoEvento");
    for (int f = 1; f <= kContratos; ++f)
      for (int e = 1; e <= kEventosPorContrato; ++e) {
        // Entering the rows is left out of the grid's time. Contract 1 with e = 4 gives February,
        // event 104 and value 40.
        g.Incluir();
        g.DefinirValor("CodigoFuncContr", pl::Variant(f));
        g.DefinirValor("Compet", pl::Variant::FromDate(Compet(e)));
        g.DefinirValor("CodigoEvento", pl::Variant(100 + e));
        g.DefinirValor("ValorEvento", pl::Variant(10.0 * e));
        g.Gravar();
      }
    auto inicio = std::chrono::steady_clock::now();
    // An exception is kept as text so that the screen is still destroyed and the row count can
    // join the message.
    try {
      tela->actGravarExecute();
    } catch (const std::exception& e) {
      gErro = e.what();
    }
    gTela = Ms(inicio);
    pl::DestruirDMDefinitivo(dm);
    const int linhas = pl::ExecutarSQL("SELECT COUNT(*) FROM CALCULOEVENTO")->Fields(0)->AsInteger();
    if (!gErro.empty() || linhas != kContratos * kEventosPorContrato) {
      gErro = "a gravação falhou (" + std::to_string(linhas) + " linhas): " + gErro;
      state.SkipWithError(gErro.c_str());
      break;
    }
    std::vector<std::vector<pl::Variant>> resultados;
    // The period code uses the same offset as Compet, so e = 1, a February row, goes to period 2.
    // The rows follow the grid's order, contract by contract.
    for (int f = 1; f <= kContratos; ++f)
      for (int e = 1; e <= kEventosPorContrato; ++e) resultados.push_back({f, 1 + e % 3, 100 + e, 10.0 * e});
    // Without this the batch would add to the 10,000 rows of the grid instead of filling an empty
    // table.
    pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO");
    inicio = std::chrono::steady_clock::now();
    pl::ComecarTransacao();
    pl::ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                        "BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (1, :F, :P, :E, 0, 0, :V, 3)",
                        resultados);
    pl::ComitarTransacao();
    gLote = Ms(inicio);
    pl::LimparExternalVars();
    pl::DescarregarPlugin(modulo);
    pl::FecharConexao();
  }
  // Reached after a failed recording too, but main then leaves before printing; with no server the
  // return above adds no line.
  gResultados.push_back({tipo == pl::TTipoCon::FireBird ? "Firebird" : "PostgreSQL", gTela, gLote});
  state.counters["tela_ms"] = gTela;
  state.counters["lote_ms"] = gLote;
  state.counters["razao"] = gLote > 0 ? gTela / gLote : 0;
}

BENCHMARK_CAPTURE(LctoPeriodosAnteriores, firebird, pl::TTipoCon::FireBird)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LctoPeriodosAnteriores, postgresql, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // A PostgreSQL case skipped for lack of a server does not set gErro, so the Firebird line is
  // still printed and the exit code is 0.
  if (!gErro.empty()) {
    std::printf("interrompido: %s\n", gErro.c_str());
    return 1;
  }
  for (const auto& r : gResultados)
    std::printf("%s: %d linhas de %d contratos: grade %.0f ms, um INSERT preparado %.0f ms, razão %.2f (meta <= 6)\n",
                r.banco, kContratos * kEventosPorContrato, kContratos, r.tela, r.lote,
                r.lote > 0 ? r.tela / r.lote : 0.0);
  return 0;
}
