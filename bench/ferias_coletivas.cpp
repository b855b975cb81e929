// The inclusion of a 20-day collective vacation against the calculation of
// the same receipts in one run: one company with N contracts (2,000; other
// sizes with FOLHA_BENCH_FERCOLET=200,1000) drawn in turn from the demo
// contracts, in a fresh embedded database holding the demo data set. The
// collective vacation of December 2025 is included through the screen
// ("Incluir e Calcular": each receipt written and calculated in the
// inclusion's transaction), then the same receipts are calculated again
// through the screen's calculation-only run ("Somente Calcular": one run of
// the calculation for all of them), as the clerk's menu actions run them.
// Reported: both times and their ratio (aim: at most 1.5). With
// FOLHA_BENCH_DESPEJO the rows of the database after the inclusion and after
// both runs go to files. Firebird by default; FOLHA_BENCH_BANCOS=fb,pg adds
// PostgreSQL (the server of FOLHA_PG), whose files carry ".pg"; there the
// loaded tables' statistics are refreshed before the runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "bench/DemoEmpresa.h"
#include "bench/DespejoTabelas.h"
#include "platform/core/Variant.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

struct TMedida {
  double InclusaoMs = 0;
  double CalculoMs = 0;
  int Recibos = 0;
  std::string Parada;
};
std::map<std::pair<std::string, int>, TMedida> medidas;

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

const char* const kItens =
    " DataInicialFerias=01/12/2025 DataPgto=28/11/2025 DataAviso=01/11/2025 DiasFerias=20 DiasAbono=0 "
    "DataRetornoFerias=21/12/2025 FormaGeracao=2 Empresas=3 --yes";

// The host's output folder of a PostgreSQL case, removed with it.
struct TPastaTemp {
  fs::path p;
  ~TPastaTemp() {
    std::error_code ec;
    if (!p.empty()) fs::remove_all(p, ec);
  }
};

void FeriasColetivas(benchmark::State& state, pl::TTipoCon tipo) {
  const int n = static_cast<int>(state.range(0));
  const bool fb = tipo == pl::TTipoCon::FireBird;
  TMedida& m = medidas[{fb ? "fb" : "pg", n}];
  const std::string nome = std::string("ferias_coletivas.") + (fb ? "" : "pg.") + std::to_string(n);
  for (auto _ : state) {
    auto banco = pl::TBancoTeste::Novo(tipo);
    if (!banco) {
      m.Parada = "sem servidor PostgreSQL (FOLHA_PG)";
      state.SkipWithError(m.Parada.c_str());
      break;
    }
    banco->Abrir();
    const pl::TConfigConexao cfg = banco->Config();
    bench_demo::CarregarDemo();
    bench_demo::GerarEmpresa(n);
    // PostgreSQL plans with the statistics a live database has, not those of
    // the empty tables before the load.
    if (!fb)
      pl::AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCSALARIO", "FUNCESCALA", "FUNCCARGO",
                                 "FUNCSINDICATO", "DEPENDENTE", "DEPENDPERIR", "AFASTAMENTO", "EVENTOFIXO",
                                 "EVENTOVARIAVEL", "PERIODOAQUIS", "EVENTOEMP", "PERIODOCALCULO", "GPS", "ESTAB",
                                 "EMPRESA", "CFGEMPRESAMOX", "CFGEMPRESAMOXOPCAO", "CFGESTABMOX", "BENCHMAPA"});
    pl::FecharConexao();
    TPastaTemp temp;
    if (!fb) {
      std::string molde = (fs::temp_directory_path() / "ferias-coletivas-pg-XXXXXX").string();
      if (!::mkdtemp(molde.data())) {
        state.SkipWithError("não foi possível criar a pasta temporária do caso");
        break;
      }
      temp.p = molde;
    }
    const fs::path pasta = fb ? fs::path(cfg.Banco).parent_path() : temp.p;
    const std::string db = fb ? "fb:" + cfg.Banco : "pg:'" + cfg.Banco + "'";
    auto falhou = [&](const bench_demo::TSaida& s) {
      if (s.Codigo == 0) return false;
      m.Parada = bench_demo::MensagemDoRun(s.Out);
      if (m.Parada.empty()) m.Parada = s.Err;
      state.SkipWithError(("a execução falhou: " + m.Parada).c_str());
      return true;
    };
    auto inicio = std::chrono::steady_clock::now();
    if (falhou(bench_demo::Rodar("--json run TnmoxDPCalcFerColet --db " + db + " TipoColet=1" + kItens,
                                 pasta)))
      break;
    m.InclusaoMs = Ms(inicio);
    pl::AbrirConexao(cfg);
    bench_demo::DespejarTabelas(nome + ".inclusao");
    pl::FecharConexao();
    inicio = std::chrono::steady_clock::now();
    if (falhou(bench_demo::Rodar("--json run TnmoxDPCalcFerColet --db " + db + " TipoColet=2" + kItens,
                                 pasta)))
      break;
    m.CalculoMs = Ms(inicio);
    pl::AbrirConexao(cfg);
    m.Recibos = pl::ExecutarSQL("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 3")->Fields(0)->AsInteger();
    bench_demo::DespejarTabelas(nome);
    pl::FecharConexao();
    state.counters["recibos"] = m.Recibos;
    state.counters["calculo_ms"] = m.CalculoMs;
    state.counters["razao"] = m.InclusaoMs / m.CalculoMs;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* bancos = std::getenv("FOLHA_BENCH_BANCOS");
  const std::string lista = bancos && *bancos ? bancos : "fb";
  for (const auto& [sigla, tipo] : {std::pair{"fb", pl::TTipoCon::FireBird}, std::pair{"pg", pl::TTipoCon::PostgreSQL}}) {
    if (lista.find(sigla) == std::string::npos) continue;
    for (int n : bench_demo::Tamanhos("FOLHA_BENCH_FERCOLET", 2000))
      benchmark::RegisterBenchmark((std::string("FeriasColetivas/") + sigla).c_str(), FeriasColetivas, tipo)
          ->Arg(n)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [chave, m] : medidas) {
    const auto& [sigla, n] = chave;
    if (!m.Parada.empty()) {
      std::printf("%s, %d contratos: interrompido: %s\n", sigla.c_str(), n, m.Parada.c_str());
      continue;
    }
    const double razao = m.InclusaoMs / m.CalculoMs;
    std::printf("%s, %d contratos, %d recibos: inclusão %.0f ms, cálculo dos recibos %.0f ms, razão %.2f%s\n",
                sigla.c_str(), n, m.Recibos, m.InclusaoMs, m.CalculoMs, razao, razao <= 1.5 ? "" : " (acima de 1,5)");
  }
  pl::FecharConexao();
  return 0;
}
