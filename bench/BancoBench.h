#pragma once
// The database a benchmark runs on.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/db/BancoTeste.h"

// The benchmark's database, opened; empty (and the benchmark skipped) when
// it is not at hand.
inline std::unique_ptr<pl::TBancoTeste> AbrirBancoBench(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = pl::TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return banco;
  }
  banco->Abrir();
  return banco;
}
