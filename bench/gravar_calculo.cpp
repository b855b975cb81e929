// Recording the results of 10,000 employees x 40 events into CALCULOEVENTO:
// through the monthly recording (GravarNormal, one block per employee, each
// row queued by the run's own InserirEvento; the other per-event steps
// reduced to nothing) and, in the same run on the same database, through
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

#include "platform/core/Rounding.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoNormal.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include <ctime>

namespace {

using namespace pl;

// Both benchmarks write kFuncionarios * kEventos = 400,000 rows. The events carry the codes 1000
// to 1039 on either side, so a change here keeps the two comparable.
constexpr int kFuncionarios = 10000;
constexpr int kEventos = 40;
const char* kColunas =
    "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, "
    "ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO";

// Creates the database of a server on the first call and keeps it for the later ones, so both
// benchmarks of a server write to the same one. The reference lets main reset the pointer; it
// stays null when Novo gives nothing, and the benchmarks then skip.
std::unique_ptr<TBancoTeste>& Banco(TTipoCon tipo) {
  static std::unique_ptr<TBancoTeste> fb, pg;
  auto& b = tipo == TTipoCon::FireBird ? fb : pg;
  if (!b) b = TBancoTeste::Novo(tipo);
  return b;
}

// Gravacao fills the first number and Direto the second. One that did not run leaves its number at
// zero, which main tests before dividing.
std::map<TTipoCon, std::pair<double, double>> tempos;  // recording, direct (ms)

// Both sides take their values from these two functions, so they store the same amounts. Base(1,
// 0) is 7 * 10.123456789 = 70.864197523.
double Base(int f, int e) { return ((f * 7 + e) % 991) * 10.123456789; }
// The remainder can be zero, so some values are: f = 332 and e = 1 give 997 % 997 = 0.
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
    TmoxOCalculo calc;
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.FCodigoPerCalc = 1;
    c.FCodigoTipoCalc = 1;
    c.FCalculoComProcessos = true;
    for (int e = 0; e < kEventos; ++e) {
      c.FEventoCalculado.push_back(std::make_unique<TDadosEvento>(1000 + e));
      c.FEventoCalculado.back()->Gravar = c.FEventoCalculado.back()->GravarEvento = true;
    }
    // Starts after the container and its 40 events exist, so the time kept for the ratio leaves
    // their creation out, while the benchmark's own time includes it.
    const auto inicio = std::chrono::steady_clock::now();
    // The run's own steps of the events (CarregarValorEvento, InserirEvento
    // into the run's block); the other recordings of the employee do nothing.
    TnApoioGravacaoNormal apoio;
    // The run fills in its own steps first and the stubs below then replace the ones not measured.
    // In the opposite order the fill could put real steps back over the stubs.
    calc.PreencherApoioGravacaoNormal(apoio, tiNenhum);
    auto nada = [] {};
    auto nadaEvento = [](TDadosEvento&) {};
    apoio.GravarFuncPerCalculo = [](TnIntegrando) {};
    apoio.GravarHistoricoDeCalculo = apoio.GravarHistEventoFixos = nada;
    apoio.AtualizarHistoricoCalculoIntermitente = apoio.AlterarFormaEnvioeSocialCalculo = nada;
    apoio.CorrigirINDMVeSocial = nada;
    apoio.PorteEmpresa = [] { return 1; };
    apoio.CalcularImpostoCalculo = [](TDadosImpostoCalculo&, TDadosEvento&, TnIntegrando, bool) {};
    apoio.AcumularEventoPis = apoio.CorrigirEventoPis = nadaEvento;
    apoio.AtualizarContrSind = apoio.AtualizarParcelaVale = nadaEvento;
    apoio.AcumularDebitoFolha = [](TDadosEvento&, TDadoDebitoFolha&) {};
    apoio.GravarFeriasEvDcto = [](TnIntegrando) {};
    apoio.GravarImpostoCalculo = [](TDadosImpostoCalculo&, int) {};
    apoio.GravarPensaoJud = apoio.GravarPlanoSaude = [](bool) {};
    apoio.GravarGRCS = [](TnGRCSGravacao&) {};
    apoio.InserirCaged = [](int, int, TDateTime, double) {};
    TnBlocosGravacao& blocos = calc.BlocosGravacao();
    // A single transaction spans all the employees, as in Direto, so neither side pays for a
    // commit per employee.
    con.StartTransaction(1, true, false);
    for (int f = 1; f <= kFuncionarios; ++f) {
      c.FCodigoFuncContr = f;
      c.FGravarEv = true;
      // The 40 event objects are reused; only the employee code and these three amounts change
      // from one block to the next.
      for (int e = 0; e < kEventos; ++e) {
        auto& ev = *c.FEventoCalculado[e];
        ev.Base = Base(f, e);
        ev.Referencia = (e % 30) + 0.5;
        ev.Valor = Valor(f, e);
      }
      GravarNormal(c, tiNenhum, blocos, apoio, &con);
    }
    // Committed before the clock is read, so the cost of making the rows permanent is part of the
    // time.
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
  // The two factories have different types, so one is cast to the common base to give the
  // conditional expression a single type; the result is a reference and nothing is copied.
  const soci::backend_factory& fabrica =
      tipo == TTipoCon::FireBird ? static_cast<const soci::backend_factory&>(soci::firebird) : soci::postgresql;
  soci::session sql(fabrica, b->Config().TextoConexao());
  for (auto _ : state) {
    state.PauseTiming();
    {
      // The deletion has its own committed transaction, finished while the timing is paused, so
      // the measured insert starts on an empty table.
      soci::transaction limpeza(sql);
      sql << "DELETE FROM CALCULOEVENTO";
      limpeza.commit();
    }
    state.ResumeTiming();
    // Unlike in Gravacao, the clock starts before the data is prepared: filling the column vectors
    // counts as part of the direct route.
    const auto inicio = std::chrono::steady_clock::now();
    const int n = kFuncionarios * kEventos;
    std::vector<int> empresa(n, 1), contrato(n), periodo(n, 1), evento(n);
    std::vector<double> base(n), referencia(n), valor(n);
    std::vector<int> origem(n, 0), usuario(n, 1);
    // With this indicator on every row ORIGEMDADO is stored as NULL, and the zeros in origem are
    // not used.
    std::vector<soci::indicator> semOrigem(n, soci::i_null);
    std::tm agora{};
    // std::tm counts years from 1900 and months from zero, so this is 31 March 2024 at 12:00.
    agora.tm_year = 124;
    agora.tm_mon = 2;
    agora.tm_mday = 31;
    agora.tm_hour = 12;
    std::vector<std::tm> dataHora(n, agora);
    // The index i runs on across both loops, giving row (f - 1) * 40 + e: employee 2 with e = 3
    // lands at 43.
    for (int f = 1, i = 0; f <= kFuncionarios; ++f)
      for (int e = 0; e < kEventos; ++e, ++i) {
        contrato[i] = f;
        evento[i] = 1000 + e;
        base[i] = Base(f, e);
        referencia[i] = (e % 30) + 0.5;
        valor[i] = Valor(f, e);
      }
    soci::transaction tr(sql);
    // The vectors are bound by position, so their order must follow kColunas, and they must all
    // have n elements. The whole set goes in with one statement.
    sql << "INSERT INTO CALCULOEVENTO (" << kColunas << ") VALUES (:A, :B, :C, :D, :E, :F, :G, :H, :I, :J)",
        soci::use(empresa), soci::use(contrato), soci::use(periodo), soci::use(evento), soci::use(base),
        soci::use(referencia), soci::use(valor), soci::use(origem, semOrigem), soci::use(usuario),
        soci::use(dataHora);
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

// A main of its own is needed because the ratio can only be worked out after both benchmarks of a
// server have run. With 3000 ms against 1500 ms it prints 2.00.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [tipo, t] : tempos)
    if (t.first > 0 && t.second > 0)
      std::printf("%s: gravação %.0f ms, direto %.0f ms, razão %.2f\n",
                  tipo == pl::TTipoCon::FireBird ? "Firebird" : "PostgreSQL", t.first, t.second, t.first / t.second);
  // The connection is closed before the databases are released.
  pl::FecharConexao();
  Banco(pl::TTipoCon::FireBird).reset();
  Banco(pl::TTipoCon::PostgreSQL).reset();
  return 0;
}
