// The monthly payroll of one company with N contracts (1,000 and 10,000)
// drawn in turn from the twelve demo contracts' shapes (salary kinds,
// dependants, apprentice, admission in the month, leave, fixed and variable
// events), in a fresh embedded database holding the demo data set. The
// payroll of June 2025 is calculated and recorded through the host's
// calculation screen, as the main job runs it; in the same run the rows it
// recorded are copied and inserted again directly through SOCI's bulk
// binding. Reported: employees per second, both times, their ratio, and the
// run's own time summary (loading of the cursors, the employee loop).
//
// While the run stops at a step not available yet, the benchmark reports
// that step's message and measures nothing.
#include <benchmark/benchmark.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "bench/DemoEmpresa.h"

namespace {

namespace fs = std::filesystem;
using namespace pl;
using bench_demo::CarregarDemo;
using bench_demo::MensagemDoRun;
using bench_demo::ResumoDoRun;
using bench_demo::Rodar;
using bench_demo::TSaida;

constexpr int kEmpresa = 3;
constexpr int kPeriodo = 2;  // June 2025

struct TMedida {
  double Geracao = 0, Calculo = 0, Direto = 0;  // ms
  double CpuCalculo = 0;                         // ms of processor time of the host running the calculation
  long Linhas = 0;
  std::string Resumo;  // the run's own time summary
  std::string Parada;  // message of a step not available yet
};
std::map<int, TMedida> medidas;

// Processor time (user and system) of the children waited for so far, in ms.
double CpuFilhos() {
  rusage u{};
  ::getrusage(RUSAGE_CHILDREN, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// Company 3 with `n` contracts (see bench_demo::ComandosEmpresa).
void Gerar(soci::session& sql, int n) {
  {
    soci::transaction t(sql);
    sql << "CREATE TABLE BENCHMAPA (NOVO INTEGER NOT NULL, EMPRESA INTEGER NOT NULL, CONTRATO INTEGER NOT NULL)";
    t.commit();
  }
  soci::transaction t(sql);
  std::vector<int> novo(n), empresa(n), contrato(n);
  for (int k = 0; k < n; ++k) {
    novo[k] = k + 1;
    std::tie(empresa[k], contrato[k]) = bench_demo::FormaDoContrato(k + 1);
  }
  sql << "INSERT INTO BENCHMAPA (NOVO, EMPRESA, CONTRATO) VALUES (:N, :E, :C)", soci::use(novo),
      soci::use(empresa), soci::use(contrato);
  for (const char* c : bench_demo::ComandosEmpresa()) sql << c;
  t.commit();
}

void Folha(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TMedida& m = medidas[n];
  for (auto _ : state) {
    auto banco = TBancoTeste::Novo(TTipoCon::FireBird);
    banco->Abrir();
    const TConfigConexao cfg = banco->Config();
    auto inicio = std::chrono::steady_clock::now();
    CarregarDemo();
    FecharConexao();
    {
      soci::session sql(soci::firebird, cfg.TextoConexao());
      Gerar(sql, n);
      int contratos = 0;
      sql << "SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E", soci::into(contratos), soci::use(kEmpresa);
      if (contratos != n) {
        state.SkipWithError("a geração não criou os contratos pedidos");
        break;
      }
    }
    m.Geracao = Ms(inicio);

    // Calculation and recording, as the clerk's menu action runs them.
    const fs::path pasta = fs::path(cfg.Banco).parent_path();
    inicio = std::chrono::steady_clock::now();
    const double cpuAntes = CpuFilhos();
    const TSaida s = Rodar("--json run TnmoxDPCalculo --db fb:" + cfg.Banco + " --selecao CodigoEmpresa=" +
                               std::to_string(kEmpresa) + " --selecao CodigoPerCalculo=" +
                               std::to_string(kPeriodo) + " --yes",
                           pasta);
    m.Calculo = Ms(inicio);
    m.CpuCalculo = CpuFilhos() - cpuAntes;
    if (s.Codigo != 0) {
      m.Parada = MensagemDoRun(s.Out);
      if (m.Parada.empty()) m.Parada = s.Err;
      if (m.Parada.find("não disponível ainda") != std::string::npos) {
        state.SkipWithError(("o cálculo para numa etapa não disponível: " + m.Parada).c_str());
      } else {
        state.SkipWithError(("o cálculo falhou: " + m.Parada).c_str());
      }
      break;
    }
    m.Resumo = ResumoDoRun(s.Out);

    // The rows it recorded, copied and inserted again under another period
    // code through SOCI's bulk binding.
    soci::session sql(soci::firebird, cfg.TextoConexao());
    int total = 0;
    sql << "SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
        soci::into(total), soci::use(kEmpresa), soci::use(kPeriodo);
    m.Linhas = total;
    std::vector<int> empresa(total), contrato(total), periodo(total), evento(total);
    std::vector<double> base(total), referencia(total), valor(total);
    std::vector<soci::indicator> indBase(total), indRef(total), indValor(total);
    if (total > 0) {
      sql << "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, "
             "VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
          soci::into(empresa), soci::into(contrato), soci::into(periodo), soci::into(evento),
          soci::into(base, indBase), soci::into(referencia, indRef), soci::into(valor, indValor),
          soci::use(kEmpresa), soci::use(kPeriodo);
      std::fill(periodo.begin(), periodo.end(), 1);
      inicio = std::chrono::steady_clock::now();
      soci::transaction tr(sql);
      sql << "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
             "BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (:A, :B, :C, :D, :E, :F, :G)",
          soci::use(empresa), soci::use(contrato), soci::use(periodo), soci::use(evento), soci::use(base, indBase),
          soci::use(referencia, indRef), soci::use(valor, indValor);
      tr.commit();
      m.Direto = Ms(inicio);
    }
  }
  state.counters["funcionarios/s"] = m.Calculo > 0 && m.Parada.empty() ? n / (m.Calculo / 1000) : 0;
}

BENCHMARK(Folha)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [n, m] : medidas) {
    std::printf("%d contratos: geração %.0f ms", n, m.Geracao);
    if (!m.Parada.empty()) {
      std::printf(", cálculo interrompido após %.0f ms: %s\n", m.Calculo, m.Parada.c_str());
      continue;
    }
    std::printf(", cálculo e gravação %.0f ms (%.0f funcionários/s), %ld linhas gravadas, inserção direta %.0f ms",
                m.Calculo, n / (m.Calculo / 1000), m.Linhas, m.Direto);
    if (m.Direto > 0) std::printf(", razão %.2f", m.Calculo / m.Direto);
    std::printf(", processador do cálculo %.0f ms", m.CpuCalculo);
    std::printf("\n  tempo do cálculo: %s\n", m.Resumo.c_str());
  }
  pl::FecharConexao();
  return 0;
}
