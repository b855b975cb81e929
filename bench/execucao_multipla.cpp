// The multiple calculation test run against the same calculations without
// it: the demo's two companies, monthly payrolls of May and June 2025 (four
// periods), in a fresh embedded database holding the demo data set. First
// the four periods through the host's calculation screen, one run each, then
// the test run over the same four, which writes every cursor the
// calculation loads and the 28 result sets of each period to text. Reported:
// both times and their ratio (aim: at most 2, the cost of the text files).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/DemoEmpresa.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

struct TMedida {
  double CalculosMs = 0;
  double TesteMs = 0;
  std::string Parada;
} medida;

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

void ExecucaoMultipla(benchmark::State& state) {
  for (auto _ : state) {
    auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    banco->Abrir();
    const pl::TConfigConexao cfg = banco->Config();
    bench_demo::CarregarDemo();
    {
      // The monthly payrolls only.
      pl::TTransacao t;
      pl::ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOTIPOCALC <> 1");
      t.Commit();
    }
    pl::FecharConexao();
    const fs::path pasta = fs::path(cfg.Banco).parent_path();
    auto falhou = [&](const bench_demo::TSaida& s) {
      if (s.Codigo == 0) return false;
      medida.Parada = bench_demo::MensagemDoRun(s.Out);
      if (medida.Parada.empty()) medida.Parada = s.Err;
      state.SkipWithError(("a execução falhou: " + medida.Parada).c_str());
      return true;
    };
    auto inicio = std::chrono::steady_clock::now();
    bool parou = false;
    for (int empresa : {1, 2})
      for (int periodo : {1, 2})
        if (!parou)
          parou = falhou(bench_demo::Rodar("--json run TnmoxDPCalculo --db fb:" + cfg.Banco +
                                               " --selecao CodigoEmpresa=" + std::to_string(empresa) +
                                               " --selecao CodigoPerCalculo=" + std::to_string(periodo) +
                                               " Recalcular=1 --yes",
                                           pasta));
    if (parou) break;
    medida.CalculosMs = Ms(inicio);
    inicio = std::chrono::steady_clock::now();
    if (falhou(bench_demo::Rodar("--json run TnMoxDPExecucaoMultiplaCalculo --db fb:" + cfg.Banco +
                                     " --selecao CodigoEmpresa=1 pEmpresas=1-2 pCompetIni=05/2025 "
                                     "pCompetFim=06/2025 pApenasExportarDados=0 --yes",
                                 pasta, "TMPDIR=" + pasta.string() + " ")))
      break;
    medida.TesteMs = Ms(inicio);
    state.counters["calculos_ms"] = medida.CalculosMs;
    state.counters["razao"] = medida.TesteMs / medida.CalculosMs;
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("ExecucaoMultiplaCalculo", ExecucaoMultipla)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!medida.Parada.empty()) {
    std::printf("interrompido: %s\n", medida.Parada.c_str());
  } else {
    const double razao = medida.TesteMs / medida.CalculosMs;
    std::printf("quatro cálculos %.0f ms, execução múltipla com os arquivos de texto %.0f ms, razão %.2f%s\n",
                medida.CalculosMs, medida.TesteMs, razao, razao <= 2 ? "" : " (acima de 2)");
  }
  pl::FecharConexao();
  return 0;
}
