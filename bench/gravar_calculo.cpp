// Recording the results of 10,000 employees x 40 events into CALCULOEVENTO:
// through the recording's block insert (one block per employee, flushed by
// GravarBlocoCommandInsert) and, in the same run on the same database, through
// SOCI's bulk binding directly; both times and their ratio are reported, on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"

namespace {

using namespace pl;

constexpr int kFuncionarios = 10000;
constexpr int kEventos = 40;
const char* kColunas =
    "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO";

std::unique_ptr<TBancoTeste>& Banco(TTipoCon tipo) {
  static std::unique_ptr<TBancoTeste> fb, pg;
  auto& b = tipo == TTipoCon::FireBird ? fb : pg;
  if (!b) b = TBancoTeste::Novo(tipo);
  return b;
}

std::map<TTipoCon, std::pair<double, double>> tempos;  // recording, direct (ms)

double Base(int f, int e) { return ((f * 7 + e) % 991) * 10.123456789; }
double Valor(int f, int e) { return ((f * 3 + e) % 997) * 1.37; }

void Gravacao(benchmark::State& state, TTipoCon tipo) {
  auto& b = Banco(tipo);
  if (!b) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = b->Abrir();
  for (auto _ : state) {
    state.PauseTiming();
    con.ExecuteDirect("DELETE FROM CALCULOEVENTO");
    state.ResumeTiming();
    const auto inicio = std::chrono::steady_clock::now();
    TCommandInsert bloco("CALCULOEVENTO", kColunas, tipo);
    con.StartTransaction(1, true, false);
    for (int f = 1; f <= kFuncionarios; ++f) {
      for (int e = 0; e < kEventos; ++e)
        bloco.AddValues({1, f, 1, 1000 + e, Base(f, e), (e % 30) + 0.5, Valor(f, e)});
      GravarBlocoCommandInsert(bloco, &con);
    }
    con.Commit(1);
    tempos[tipo].first =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
  }
  state.SetItemsProcessed(state.iterations() * kFuncionarios * kEventos);
  FecharConexao();
}

void Direto(benchmark::State& state, TTipoCon tipo) {
  auto& b = Banco(tipo);
  if (!b) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  const soci::backend_factory& fabrica =
      tipo == TTipoCon::FireBird ? static_cast<const soci::backend_factory&>(soci::firebird) : soci::postgresql;
  soci::session sql(fabrica, b->Config().TextoConexao());
  for (auto _ : state) {
    state.PauseTiming();
    {
      soci::transaction limpeza(sql);
      sql << "DELETE FROM CALCULOEVENTO";
      limpeza.commit();
    }
    state.ResumeTiming();
    const auto inicio = std::chrono::steady_clock::now();
    const int n = kFuncionarios * kEventos;
    std::vector<int> empresa(n, 1), contrato(n), periodo(n, 1), evento(n);
    std::vector<double> base(n), referencia(n), valor(n);
    for (int f = 1, i = 0; f <= kFuncionarios; ++f)
      for (int e = 0; e < kEventos; ++e, ++i) {
        contrato[i] = f;
        evento[i] = 1000 + e;
        base[i] = Base(f, e);
        referencia[i] = (e % 30) + 0.5;
        valor[i] = Valor(f, e);
      }
    soci::transaction tr(sql);
    sql << "INSERT INTO CALCULOEVENTO (" << kColunas << ") VALUES (:A, :B, :C, :D, :E, :F, :G)", soci::use(empresa),
        soci::use(contrato), soci::use(periodo), soci::use(evento), soci::use(base), soci::use(referencia),
        soci::use(valor);
    tr.commit();
    tempos[tipo].second =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
  }
  state.SetItemsProcessed(state.iterations() * kFuncionarios * kEventos);
}

BENCHMARK_CAPTURE(Gravacao, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Direto, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gravacao, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Direto, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [tipo, t] : tempos)
    if (t.first > 0 && t.second > 0)
      std::printf("%s: gravação %.0f ms, direto %.0f ms, razão %.2f\n",
                  tipo == pl::TTipoCon::FireBird ? "Firebird" : "PostgreSQL", t.first, t.second, t.first / t.second);
  pl::FecharConexao();
  Banco(pl::TTipoCon::FireBird).reset();
  Banco(pl::TTipoCon::PostgreSQL).reset();
  return 0;
}
