// The three monthly provisions of one company with N contracts (1,000 and
// 2,000) drawn in turn from the demo contracts, each N in a fresh embedded
// database holding the demo data set: May 2025's payroll is calculated
// first (the provisions select the employees the month calculated), then
// the 13th-salary provision, the vacation provision in days and the classic
// vacation provision of May, each through the host's calculation screen as
// the clerk's menu action runs it. Reported: each provision's time and
// employees per second, the host's processor time (user and system; on a
// loaded machine it moves less than the elapsed time), and the ratio of
// 2,000 to 1,000 contracts (aim: at most 2.1, the time growing with the
// employees and not faster).
//
// FOLHA_BENCH_PROVISOES, when set, names the periods to run (say "10" for
// the vacation provision in days alone); FOLHA_BENCH_LINHAS names a file
// that receives, sorted, every provision row written (but the recording
// time stamps), one file per size (".1000" and so on appended), to compare
// two builds' results; FOLHA_BENCH_BANCO names a file that receives a copy
// of the database after the runs (".1000" and so on appended), to look into.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
  std::map<int, double> Ms;     // period -> ms
  std::map<int, double> CpuMs;  // period -> processor ms of the host (user and system)
  std::map<int, long> Linhas;
  std::string Parada;
};
std::map<int, TMedida> medidas;

// Processor time of the finished child processes so far: on a machine
// other work loads, it moves less than the elapsed time.
double CpuFilhosMs() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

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

bool Escolhida(int periodo) {
  const char* lista = std::getenv("FOLHA_BENCH_PROVISOES");
  if (lista == nullptr || *lista == 0) return true;
  const std::string texto = std::string(",") + lista + ",";
  return texto.find("," + std::to_string(periodo) + ",") != std::string::npos;
}

void GuardarLinhas(int n) {
  const char* arquivo = std::getenv("FOLHA_BENCH_LINHAS");
  if (arquivo == nullptr || *arquivo == 0) return;
  std::vector<std::string> texto;
  for (const char* tabela : {"PROVISAO13", "PROVISAO13RAT", "PROVISAOFERIASEMDIAS", "PROVISAOFERIASEMDIASRATEIO",
                             "PROVISAOFERIAS", "PROVISAOFERRAT"}) {
    auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + tabela + " WHERE CODIGOEMPRESA = 3");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l = tabela;
      for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i)->FieldName().rfind("DATAHORA", 0) != 0)
          l += "|" + (ds->Fields(i)->IsNull() ? std::string("<nulo>") : ds->Fields(i)->AsString());
      texto.push_back(std::move(l));
    }
  }
  std::sort(texto.begin(), texto.end());
  std::ofstream f(std::string(arquivo) + "." + std::to_string(n), std::ios::binary);
  for (const std::string& l : texto) f << l << '\n';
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
      if (!Escolhida(p.Periodo)) continue;
      const auto inicio = std::chrono::steady_clock::now();
      const double cpu = CpuFilhosMs();
      const bench_demo::TSaida s = rodar(p.Periodo, p.Classica ? "FOLHA_INI=" + ini.string() + " " : "");
      m.Ms[p.Periodo] = Ms(inicio);
      m.CpuMs[p.Periodo] = CpuFilhosMs() - cpu;
      if (falhou(s)) break;
    }
    if (!m.Parada.empty()) break;
    pl::AbrirConexao(cfg, false);
    for (const TProvisao& p : kProvisoes)
      if (Escolhida(p.Periodo)) m.Linhas[p.Periodo] = ContarLinhas(p.Periodo);
    GuardarLinhas(n);
    pl::FecharConexao();
    if (const char* copia = std::getenv("FOLHA_BENCH_BANCO"); copia != nullptr && *copia != 0)
      fs::copy_file(cfg.Banco, std::string(copia) + "." + std::to_string(n), fs::copy_options::overwrite_existing);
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
      if (!Escolhida(p.Periodo)) continue;
      const double ms = m.Ms.at(p.Periodo);
      std::printf("%d contratos, provisão %s: %.0f ms (%.0f funcionários/s), processador %.0f ms, %ld linhas "
                  "gravadas\n",
                  n, p.Nome, ms, n / (ms / 1000), m.CpuMs.at(p.Periodo), m.Linhas.at(p.Periodo));
    }
  }
  if (medidas.count(1000) && medidas.count(2000) && medidas[1000].Parada.empty() &&
      medidas[2000].Parada.empty()) {
    for (const TProvisao& p : kProvisoes) {
      if (!Escolhida(p.Periodo)) continue;
      const double razao = medidas[2000].Ms[p.Periodo] / medidas[1000].Ms[p.Periodo];
      const double razaoCpu = medidas[2000].CpuMs[p.Periodo] / medidas[1000].CpuMs[p.Periodo];
      std::printf("razão 2.000/1.000, provisão %s: %.2f%s (processador: %.2f)\n", p.Nome, razao,
                  razao <= 2.1 ? "" : " (acima de 2,1)", razaoCpu);
    }
  }
  pl::FecharConexao();
  return 0;
}
