// Including one fixed event for 10,000 contracts through the bulk fixed-event
// screen (as the host runs it), beside inserting the same EVENTOFIXO rows with
// one prepared statement in one transaction. Both times and their ratio are
// printed; the screen's selection, look-ups and per-row checks are the cost.
// With FOLHA_BENCH_DESPEJO naming a file prefix, every table's rows after the
// screen go to "<prefix>.firebird", to compare two builds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/DespejoTabelas.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace {

// One row of EVENTOFIXO is expected per contract, so this is also the count the screen is checked
// against.
constexpr int kContratos = 10000;
// Last measured times in milliseconds, global because main prints them after the benchmark library
// has shut down.
double gTela = 0, gLote = 0;
// Stays empty while things go well; main picks the exit code by it.
std::string gErro;

double Ms(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}

// Creates the company, event 150 and, for each number i, person i with contract i, a union and a
// location. That is 40,000 rows in four batches. Event 150 and company 1 are the ones the screen
// is asked for.
void Gerar() {
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Bench')");
  pl::ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO) "
                        "VALUES (150, 'Adicional', '01.01', 1, 2)");
  std::vector<std::vector<pl::Variant>> pessoas, contratos, sindicatos, locais;
  // Admission, union and location start in January 2020, well before the July 2025 period the
  // event is included from.
  const pl::Variant adm = pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1));
  for (int i = 1; i <= kContratos; ++i) {
    pessoas.push_back({i, "Pessoa " + std::to_string(i)});
    contratos.push_back({i, i, adm});
    sindicatos.push_back({i, adm});
    locais.push_back({i, adm});
  }
  // One transaction for the four batches, with persons ahead of the contracts that carry their
  // codes.
  pl::ComecarTransacao();
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
  pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM) VALUES (1, :F, :P, 1, :D)",
                      contratos);
  pl::ExecutarSQLLote("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES "
                      "(1, :F, :D, 1)",
                      sindicatos);
  pl::ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
                      "(1, :F, :D, 1)",
                      locais);
  pl::ComitarTransacao();
}

void EventosFixosMultiplos(benchmark::State& state) {
  for (auto _ : state) {
    // Database, plugin and rows are set up anew in the loop body and closed at its end. The
    // library's own time therefore includes them, and the figures to read are the counters.
    auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    banco->Abrir();
    pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    Gerar();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    auto inicio = std::chrono::steady_clock::now();
    auto r = pl::ExecutarTela({"TnMoxDPEventoFixoMultiplo",
                               {{"Tipo", "1"}, {"Eventos", "150"}, {"ValorRef", "200"}, {"CompetInicial", "07/2025"},
                                {"Empresas", "1"}}});
    gTela = Ms(inicio);
    const int linhas = pl::ExecutarSQL("SELECT COUNT(*) FROM EVENTOFIXO")->Fields(0)->AsInteger();
    // The result code alone is not enough: a completed run that wrote 9,999 rows also counts as
    // failed. The text is kept in gErro, so it lasts until main prints it.
    if (r.Codigo != pl::csConcluido || linhas != kContratos) {
      gErro = "a tela falhou (" + std::to_string(linhas) + " linhas): " + r.Mensagem;
      state.SkipWithError(gErro.c_str());
      break;
    }
    // Has to come before the DELETE, while the rows the screen wrote are still there; gTela has
    // already been taken.
    bench_demo::DespejarTabelas("firebird");
    pl::ExecutarSQLDireto("DELETE FROM EVENTOFIXO");
    std::vector<std::vector<pl::Variant>> fixos;
    const pl::Variant compet = pl::Variant::FromDate(pl::EncodeDate(2025, 7, 1));
    // The contract number also serves as SEQ, so row 7 is contract 7 with SEQ 7.
    for (int i = 1; i <= kContratos; ++i) fixos.push_back({i, i, compet});
    // The clock restarts after the rows are built in memory, so gLote holds only the transaction,
    // the insert and the commit.
    inicio = std::chrono::steady_clock::now();
    pl::ComecarTransacao();
    pl::ExecutarSQLLote("INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, REFEREVENTO, "
                        "VALOREVENTO, ORIGEMDADO, COMPETINICIAL) VALUES (1, :F, 150, :S, 200, 200, 2, :C)",
                        fixos);
    pl::ComitarTransacao();
    gLote = Ms(inicio);
    pl::LimparExternalVars();
    pl::DescarregarPlugin(modulo);
    pl::FecharConexao();
  }
  state.counters["tela_ms"] = gTela;
  state.counters["lote_ms"] = gLote;
  state.counters["razao"] = gLote > 0 ? gTela / gLote : 0;
}

// A single iteration, since gTela and gLote keep just the latest pass.
BENCHMARK(EventosFixosMultiplos)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // A failed run prints its reason and exits with 1, without the summary line, whose times would
  // mean nothing.
  if (!gErro.empty()) {
    std::printf("interrompido: %s\n", gErro.c_str());
    return 1;
  }
  // The target of 4 is only printed, not enforced: a ratio of 9 still exits with 0.
  std::printf("%d contratos: tela %.0f ms, um INSERT preparado %.0f ms, razão %.2f (meta <= 4)\n", kContratos, gTela,
              gLote, gLote > 0 ? gTela / gLote : 0.0);
  return 0;
}
