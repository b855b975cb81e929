// Look-ups of calculated events in the calculation container: 200 events of
// an employee, 10,000 look-ups per iteration, with the heap allocations they
// make counted (the reusable search key must spare one per look-up).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"

#include "bench/ContarAlocacoes.h"

namespace {

constexpr int kEventos = 200;
constexpr int kBuscas = 10000;

// The event cursor (48 columns, settings where the container reads them),
// indexed by calculation order and event, and its clone by event.
void CarregarEventos(TCalculoContainer& c) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (int i = 0; i < 48; ++i)
    ds->AddField(i == 0 ? "ORDEMCALCULO" : i == 1 ? "CODIGOEVENTO" : "C" + std::to_string(i),
                 i == 3 || i == 25 ? pl::ftString : pl::ftInteger, 20);
  ds->CreateDataSet();
  ds->SetnLogChanges(false);
  for (int e = 0; e < kEventos; ++e) {
    std::vector<pl::Variant> l(48, pl::Variant(0));
    l[0] = e + 1;
    l[1] = 10 + e * 7;
    l[2] = e % 99;
    l[3] = "01.02.03.04";
    l[4] = 2;
    l[25] = "1";
    ds->AppendRecord(l);
  }
  ds->SetIndexFieldNames("ORDEMCALCULO;CODIGOEVENTO");
  c.FCloneCurEvento = pl::CloneCDS(*ds);
  c.FCloneCurEvento->SetIndexFieldNames("CODIGOEVENTO");
  c.FcurEvento = std::move(ds);
}

std::vector<int> CodigosEmbaralhados() {
  std::vector<int> codigos;
  for (int i = 0; i < kBuscas; ++i) codigos.push_back(10 + ((i * 37) % kEventos) * 7);
  return codigos;
}

// Events already calculated: every look-up finds its entry.
void BM_EncontrarEventoCalculado(benchmark::State& state) {
  TCalculoContainer c;
  CarregarEventos(c);
  TDadosEvento* e = nullptr;
  for (int i = 0; i < kEventos; ++i) c.EncontrarEvento(10 + i * 7, e, true);
  const std::vector<int> codigos = CodigosEmbaralhados();
  long long alocacoes = 0;
  for (auto _ : state) {
    const long long antes = gAlocacoes.load();
    double soma = 0;
    for (int codigo : codigos) {
      c.EncontrarEvento(codigo, e, true);
      soma += e->Valor;
    }
    alocacoes += gAlocacoes.load() - antes;
    benchmark::DoNotOptimize(soma);
  }
  state.SetItemsProcessed(state.iterations() * kBuscas);
  state.counters["alocacoes_por_busca"] =
      benchmark::Counter(static_cast<double>(alocacoes) / (static_cast<double>(state.iterations()) * kBuscas));
}
BENCHMARK(BM_EncontrarEventoCalculado);

// Events not calculated yet, read with their settings from the event cursor
// positioned on them (the way a procedure asks for its own event).
void BM_GetEventoNaoCalculado(benchmark::State& state) {
  TCalculoContainer c;
  CarregarEventos(c);
  long long alocacoes = 0;
  for (auto _ : state) {
    const long long antes = gAlocacoes.load();
    int soma = 0;
    c.FcurEvento->First();
    for (int i = 0; i < kBuscas; ++i) {
      if (i % kEventos == 0) c.FcurEvento->First();
      soma += c.GetEvento(c.FcurEvento->Fields(1)->AsInteger())->CodigoProced;
      c.FcurEvento->Next();
    }
    alocacoes += gAlocacoes.load() - antes;
    benchmark::DoNotOptimize(soma);
  }
  state.SetItemsProcessed(state.iterations() * kBuscas);
  state.counters["alocacoes_por_busca"] =
      benchmark::Counter(static_cast<double>(alocacoes) / (static_cast<double>(state.iterations()) * kBuscas));
}
BENCHMARK(BM_GetEventoNaoCalculado);

}  // namespace

BENCHMARK_MAIN();
