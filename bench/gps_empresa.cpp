// The company GPS run (type 1) over June 2025's calculation of a company of
// 10,000 contracts (other sizes with FOLHA_BENCH_GPS=200,1000) drawn in
// turn from the demo contracts: the demo data set in a fresh database, the
// payroll calculated through the host's calculation screen, then the GPS
// screen run in this process. Against a yardstick in the same run that does
// the same unavoidable database work in one transaction: one SELECT per
// table the run reads (the period's tax rows, periods, contracts, contract
// types, GPS tables, provider payments, other-company payments and
// receipts of the competence) and one prepared statement per table it
// writes (the GPS debits, the debit keys on the tax rows). Reported: both
// times and their ratio (aim: at most 3), on embedded Firebird and, when
// FOLHA_PG names a server, on PostgreSQL.
//
// Summing the payroll tax rows into GPS totals is not built yet: the
// benchmark's screen sums the loaded rows by classification and other
// company in its place (a plain loop over rows already in memory), so what
// is measured is the loading, the totalling into debits and the recording.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"

namespace {

namespace fs = std::filesystem;
using pl::Variant;

constexpr int kEmpresa = 3;
constexpr int kPeriodo = 2;  // June 2025

struct TMedida {
  double RunMs = 0, ReguaMs = 0;
  int Debitos = 0, Linhas = 0;
  std::string Parada;
};
std::map<std::pair<int, int>, TMedida> medidas;  // (database, contracts)

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// The GPS screen with the payroll totals summed by classification and
// other company from the loaded rows.
class TTelaBenchGPS : public TnMoxDPGerarDebitoGPSEmpresa {
 public:
  TTelaBenchGPS() { AfterConstruction(); }
  ~TTelaBenchGPS() override { BeforeDestruction(); }

 protected:
  void ProcessarDadosFolhaNorma13(int tipo) override {
    pl::TnClientDataSet& f = *curGPSNorm13;
    std::map<std::pair<std::string, int>, std::vector<double>> somas;
    for (f.First(); !f.Eof(); f.Next()) {
      auto& s = somas[{f.FieldByName("CLASSIFORGAN")->AsString(), f.FieldByName("CODIGOOUTEMP")->AsInteger()}];
      s.resize(4);
      s[0] += f.FieldByName("VALORSEGURADO")->AsFloat();
      s[1] += f.FieldByName("VALOREMPRESA")->AsFloat();
      s[2] += f.FieldByName("INSSPARTETERC")->AsFloat();
      s[3] += f.FieldByName("VALORDEDUCAO")->AsFloat();
    }
    pl::TnClientDataSet& d = *cdsTotal;
    for (const auto& [chave, s] : somas) {
      d.Append();
      d.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
      d.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
      d.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
      d.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
      d.FieldByName("TipoGPS")->SetAsInteger(tipo);
      for (const char* c : {"CodigoImposto", "CodigoImpostoTerc"}) d.FieldByName(c)->SetAsInteger(2100);
      for (const char* c : {"VariacaoImposto", "VariacaoImpostoTerc"}) d.FieldByName(c)->SetAsInteger(71);
      if (!chave.first.empty()) d.FieldByName("ClassifOrgan")->SetAsString(chave.first);
      if (chave.second > 0) d.FieldByName("CodigoOutEmp")->SetAsInteger(chave.second);
      d.FieldByName("ValorSegurado")->SetAsFloat(pl::RoundValor(s[0], 2));
      d.FieldByName("ValorEmpresa")->SetAsFloat(pl::RoundValor(s[1], 2));
      d.FieldByName("ValorTerceiro")->SetAsFloat(pl::RoundValor(s[2], 2));
      d.FieldByName("ValorDeducao")->SetAsFloat(pl::RoundValor(s[3], 2));
      if (ValidarPodeGravar())
        d.Post();
      else
        d.Cancel();
    }
  }
  // A fresh database holds no earlier debits of the company.
  void ExcluirDebito() override {}
  // The federal activity registry is not part of this run.
  void VerificarPercentualParteSat() override {}
};

void LiberarCaches() {
  TnDadosOrganogramaSingleton::ReleaseInstance();
  TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
  TnDadosOutraEmpresaSingleton::ReleaseInstance();
  TnDadosGPSSingleton::ReleaseInstance();
  TnDadosCfgEstabMoxSingleton::ReleaseInstance();
}

// The yardstick: the rows the run reads and the rows it writes, in one
// transaction that is undone. Returns the tax rows read.
int Regua(int debitos) {
  const Variant emp(kEmpresa);
  const Variant junho = Variant::FromDate(pl::EncodeDate(2025, 6, 1));
  pl::TTransacao t;
  auto ic = pl::ExecutarSQL(
      "SELECT * FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOESTAB = 1",
      pl::VarArrayOf({emp, kPeriodo}));
  for (const char* s : {"SELECT * FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E",
                        "SELECT * FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E",
                        "SELECT * FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :E",
                        "SELECT * FROM GPS WHERE CODIGOEMPRESA = :E"})
    pl::ExecutarSQL(s, emp);
  pl::ExecutarSQL("SELECT * FROM TIPOCONTRATO");
  for (const char* s : {"SELECT * FROM TERCEIROPGTO WHERE CODIGOEMPRESA = :E AND COMPET = :C",
                        "SELECT * FROM OUTRAEMPPGTO WHERE CODIGOEMPRESA = :E AND COMPET = :C",
                        "SELECT * FROM RECEBIMENTO WHERE CODIGOEMPRESA = :E AND COMPET = :C"})
    pl::ExecutarSQL(s, pl::VarArrayOf({emp, junho}));
  std::vector<std::vector<Variant>> debitos_, chaves;
  for (int i = 0; i < debitos; ++i) {
    debitos_.push_back({900000 + i, emp, 1, 1, 2100, 71, junho, Variant::FromDate(pl::EncodeDate(2025, 6, 30)),
                        1000.0, 1000.0, 0, 1, "MOX-GPS(EMP)"});
    chaves.push_back({std::to_string(900000 + i), emp, 1, kPeriodo});
  }
  pl::ExecutarSQLLote(
      "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, TIPOGPS, CODIGOIMPOSTO, "
      "VARIACAOIMPOSTO, DATALCTOCTR, DATAFINAL, VALORREAL, VALORDEBITO, FORMADEBITO, SITUACAODEBITO, "
      "CHAVEORIGEM) VALUES (:K, :E, :S, :T, :I, :V, :D, :F, :R, :B, :FM, :SD, :O)",
      debitos_);
  pl::ExecutarSQLLote(
      "UPDATE IMPOSTOCALCULO SET CHAVEDEBITOGPS = :K WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND "
      "COMPROCESSO = '1' AND CODIGOPERCALCULO = :P",
      chaves);
  // Undone when the transaction goes out of scope.
  return ic->RecordCount();
}

void GPSEmpresa(benchmark::State& state, pl::TTipoCon tipo) {
  const int n = static_cast<int>(state.range(0));
  TMedida& m = medidas[{tipo == pl::TTipoCon::PostgreSQL ? 1 : 0, n}];
  const bool pg = tipo == pl::TTipoCon::PostgreSQL;
  for (auto _ : state) {
    auto banco = pl::TBancoTeste::Novo(tipo);
    if (!banco) {
      state.SkipWithError("FOLHA_PG não definido");
      break;
    }
    banco->Abrir();
    const pl::TConfigConexao cfg = banco->Config();
    bench_demo::CarregarDemo();
    bench_demo::GerarEmpresa(n);
    pl::FecharConexao();
    const std::string db = pg ? "pg:'" + cfg.Banco + "'" : "fb:" + cfg.Banco;
    const fs::path pasta =
        pg ? fs::temp_directory_path() / ("folha-gps-pg-" + std::to_string(n)) : fs::path(cfg.Banco).parent_path();
    if (pg) fs::create_directories(pasta);
    const auto calculo = bench_demo::Rodar("--json run TnmoxDPCalculo --db " + db + " --selecao CodigoEmpresa=" +
                                               std::to_string(kEmpresa) +
                                               " --selecao CodigoPerCalculo=" + std::to_string(kPeriodo) + " --yes",
                                           pasta);
    if (pg) fs::remove_all(pasta);
    if (calculo.Codigo != 0) {
      m.Parada = bench_demo::MensagemDoRun(calculo.Out);
      if (m.Parada.empty()) m.Parada = calculo.Err;
      state.SkipWithError(("o cálculo falhou: " + m.Parada).c_str());
      break;
    }
    pl::AbrirConexao(cfg);
    if (pg) pl::nDMConexao()->ExecuteDirect("ANALYZE");
    {
      pl::TTransacao t;
      if (pl::ExecutarSQL("SELECT 1 FROM IMPOSTO WHERE CODIGOIMPOSTO = 2100 AND VARIACAOIMPOSTO = 71")->IsEmpty())
        pl::ExecutarSQLDireto(
            "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO) VALUES (2100, "
            "71, 'GPS', 5)");
      t.Commit();
    }
    Regua(1);  // warms the caches of both sides
    auto inicio = std::chrono::steady_clock::now();
    try {
      TTelaBenchGPS tela;
      tela.Item("pCodigoEmpresa").SetAsInteger(kEmpresa);
      tela.Item("pCodigoEstab").SetAsInteger(1);
      tela.Item("pDataInicial").SetAsDate(pl::EncodeDate(2025, 6, 1));
      tela.Item("pDataFinal").SetAsDate(pl::EncodeDate(2025, 6, 30));
      tela.Item("pTipoGPS1").SetAsString("1");
      tela.Item("pCodigoPerCalculo").SetAsString(std::to_string(kPeriodo));
      tela.Executar();
    } catch (const std::exception& e) {
      m.Parada = e.what();
      LiberarCaches();
      state.SkipWithError(("a execução falhou: " + m.Parada).c_str());
      break;
    }
    m.RunMs = Ms(inicio);
    LiberarCaches();
    m.Debitos = static_cast<int>(
        pl::ExecutarSQL("SELECT COUNT(*) FROM DEBITOGPS WHERE CODIGOEMPRESA = :E", Variant(kEmpresa))
            ->Fields(0)
            ->AsInteger());
    inicio = std::chrono::steady_clock::now();
    m.Linhas = Regua(m.Debitos);
    m.ReguaMs = Ms(inicio);
    state.counters["run_ms"] = m.RunMs;
    state.counters["regua_ms"] = m.ReguaMs;
    state.counters["razao"] = m.RunMs / m.ReguaMs;
    pl::FecharConexao();
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int n : bench_demo::Tamanhos("FOLHA_BENCH_GPS", 10000)) {
    benchmark::RegisterBenchmark("GPSEmpresa/Firebird", GPSEmpresa, pl::TTipoCon::FireBird)
        ->Arg(n)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GPSEmpresa/PostgreSQL", GPSEmpresa, pl::TTipoCon::PostgreSQL)
        ->Arg(n)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [k, m] : medidas) {
    const char* nome = k.first ? "PostgreSQL" : "Firebird";
    if (!m.Parada.empty()) {
      std::printf("%s, %d contratos: interrompido: %s\n", nome, k.second, m.Parada.c_str());
      continue;
    }
    if (m.ReguaMs <= 0) continue;
    const double razao = m.RunMs / m.ReguaMs;
    std::printf("%s, %d contratos: GPS da empresa %.0f ms (%d débitos, %d linhas de imposto), régua %.0f ms, "
                "razão %.2f%s\n",
                nome, k.second, m.RunMs, m.Debitos, m.Linhas, m.ReguaMs, razao, razao <= 3 ? "" : " (acima de 3)");
  }
  pl::FecharConexao();
  return 0;
}
