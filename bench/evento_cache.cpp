// The event register of 2,000 events on embedded Firebird: a run served by
// the process-wide cache (version check and a copy of the cached rows)
// against a run that reads the register again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/event-cache/EventoCache.h"

namespace {

constexpr int kEventos = 2000;

// Creates and fills the database on the first call and returns the same one afterwards. The static
// pointer keeps it open for both benchmarks, which thus read the same 2,000 rows and fill them
// once.
pl::TBancoTeste& Banco() {
  static std::unique_ptr<pl::TBancoTeste> banco;
  if (banco) return *banco;
  banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  banco->Abrir();
  pl::TTransacao t;
  for (int e = 1; e <= kEventos; ++e)
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTO (CODIGOEVENTO, ORDEMCALCULO, CODIGOPROCED, CODIGOESTRUT, REFEREVENTO, TIPOEVENTO, "
        "VALORCALCULO, INSSMENSAL, IRRFMENSAL, FGTSMENSAL, GRAVAREVENTO, GERARESOCIAL, DESCREVENTO) "
        "VALUES (:C, :O, :P, :E, 2, 1, 100, 1, 1, 1, '1', '1', :D)",
        pl::VarArrayOf({e, e % 97, e % 120, "01.01." + std::to_string(e), "Evento " + std::to_string(e)}));
  t.Commit();
  return *banco;
}

void BM_EventosDoCache(benchmark::State& state) {
  Banco();
  // Fills the cache before the loop, so the first timed pass does not pay for reading the
  // register.
  AtualizarEventos(1);
  PegarEvento(false);
  for (auto _ : state) {
    // The version check stays inside the loop because a run served by the cache pays for it too.
    AtualizarEventos(1);
    auto ds = PegarEvento(false);
    benchmark::DoNotOptimize(ds->RecordCount());
  }
  state.SetItemsProcessed(state.iterations() * kEventos);
}
BENCHMARK(BM_EventosDoCache)->Unit(benchmark::kMillisecond);

void BM_EventosRelidos(benchmark::State& state) {
  Banco();
  for (auto _ : state) {
    // The argument true asks for the register to be read again on each pass.
    auto ds = PegarEvento(true);
    benchmark::DoNotOptimize(ds->RecordCount());
  }
  // Counted per event as in the cached run, so the two rates compare directly.
  state.SetItemsProcessed(state.iterations() * kEventos);
}
BENCHMARK(BM_EventosRelidos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
