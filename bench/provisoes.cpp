// The three monthly provisions of one company with N contracts (1,000 and
// 2,000) drawn in turn from the demo contracts, each N in a fresh embedded
// database holding the demo data set: May 2025's payroll is calculated
// first (the provisions select the employees the month calculated), then
// the 13th-salary provision, the vacation provision in days and the classic
// vacation provision of May, each through the host's calculation screen as
// the clerk's menu action runs it. Reported: each provision's time and
// employees per second, and the ratio of 2,000 to 1,000 contracts (aim: at
// most 2.1, the time growing with the employees and not faster).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "platform/core/Variant.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEmpresa = 3;

struct TProvisao {
  const char* Nome;
  int Periodo;
  bool Classica;  // the classic vacation provision, by the product setting
};
// Periods of the demo data set (9: 13th salary, 10: vacation in days, both
// of May 2025) and period 13, the classic vacation provision of May, made here.
constexpr TProvisao kProvisoes[] = {
    {"13º salário", 9, false},
    {"férias em dias", 10, false},
    {"férias clássica", 13, true},
};

struct TMedida {
  std::map<int, double> Ms;  // period -> ms
  std::map<int, long> Linhas;
  std::string Parada;
};
std::map<int, TMedida> medidas;

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

void Gerar(int n) {
  {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "CREATE TABLE BENCHMAPA (NOVO INTEGER NOT NULL, EMPRESA INTEGER NOT NULL, CONTRATO INTEGER NOT "
        "NULL)");
    t.Commit();
  }
  pl::TTransacao t;
  std::vector<std::vector<pl::Variant>> mapa;
  mapa.reserve(n);
  for (int k = 1; k <= n; ++k) {
    const auto [empresa, contrato] = bench_demo::FormaDoContrato(k);
    mapa.push_back({k, empresa, contrato});
  }
  pl::ExecutarSQLLote("INSERT INTO BENCHMAPA (NOVO, EMPRESA, CONTRATO) VALUES (:N, :E, :C)", mapa);
  for (const char* c : bench_demo::ComandosEmpresa()) pl::ExecutarSQLDireto(c);
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (3, 13, 71, DATE '2025-05-01', DATE "
      "'2025-05-01', "
      "DATE '2025-05-31', DATE '2025-05-31', 1, '0')");
  t.Commit();
}

long ContarLinhas(int periodo) {
  const char* tabela = periodo == 9    ? "PROVISAO13"
                       : periodo == 10 ? "PROVISAOFERIASEMDIAS"
                                       : "PROVISAOFERIAS";
  return pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE CODIGOEMPRESA = 3")
      ->Fields(0)
      ->AsInteger();
}

void Provisoes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TMedida& m = medidas[n];
  for (auto _ : state) {
    auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    banco->Abrir();
    const pl::TConfigConexao cfg = banco->Config();
    bench_demo::CarregarDemo();
    Gerar(n);
    pl::FecharConexao();
    const fs::path pasta = fs::path(cfg.Banco).parent_path();
    const fs::path ini = pasta / "classica.ini";
    {
      std::ofstream f(ini);
      f << "[Configuracao]\nUsarProvisaoFeriasAntiga=1\n";
    }
    auto rodar = [&](int periodo, const std::string& ambiente) {
      return bench_demo::Rodar("--json run TnmoxDPCalculo --db fb:" + cfg.Banco +
                                   " --selecao CodigoEmpresa=" + std::to_string(kEmpresa) +
                                   " --selecao CodigoPerCalculo=" + std::to_string(periodo) + " --yes",
                               pasta, ambiente);
    };
    auto falhou = [&](const bench_demo::TSaida& s) {
      if (s.Codigo == 0) return false;
      m.Parada = bench_demo::MensagemDoRun(s.Out);
      if (m.Parada.empty()) m.Parada = s.Err;
      state.SkipWithError(("o cálculo falhou: " + m.Parada).c_str());
      return true;
    };
    if (falhou(rodar(1, {}))) break;  // May's payroll, not measured
    for (const TProvisao& p : kProvisoes) {
      const auto inicio = std::chrono::steady_clock::now();
      const bench_demo::TSaida s = rodar(p.Periodo, p.Classica ? "FOLHA_INI=" + ini.string() + " " : "");
      m.Ms[p.Periodo] = Ms(inicio);
      if (falhou(s)) break;
    }
    if (!m.Parada.empty()) break;
    pl::AbrirConexao(cfg, false);
    for (const TProvisao& p : kProvisoes) m.Linhas[p.Periodo] = ContarLinhas(p.Periodo);
    pl::FecharConexao();
  }
}

BENCHMARK(Provisoes)->Arg(1000)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [n, m] : medidas) {
    if (!m.Parada.empty()) {
      std::printf("%d contratos: interrompido: %s\n", n, m.Parada.c_str());
      continue;
    }
    for (const TProvisao& p : kProvisoes) {
      const double ms = m.Ms.at(p.Periodo);
      std::printf("%d contratos, provisão %s: %.0f ms (%.0f funcionários/s), %ld linhas gravadas\n", n,
                  p.Nome, ms, n / (ms / 1000), m.Linhas.at(p.Periodo));
    }
  }
  if (medidas.count(1000) && medidas.count(2000) && medidas[1000].Parada.empty() &&
      medidas[2000].Parada.empty()) {
    for (const TProvisao& p : kProvisoes) {
      const double razao = medidas[2000].Ms[p.Periodo] / medidas[1000].Ms[p.Periodo];
      std::printf("razão 2.000/1.000, provisão %s: %.2f%s\n", p.Nome, razao,
                  razao <= 2.1 ? "" : " (acima de 2,1)");
    }
  }
  pl::FecharConexao();
  return 0;
}
