// The company GPS run (type 1) over June 2025's calculation of a company of
// 10,000 contracts (other sizes with FOLHA_BENCH_GPS=200,1000) drawn in
// turn from the demo contracts, with 2,000 provider payments and 2,000
// receipts with retention added (a fifth of the contracts each): the demo
// data set in a fresh database, the payroll calculated through the host's
// calculation screen, then the GPS screen run in this process, rounding
// differences written back to the tax rows. Against a yardstick in the same
// run that does the same unavoidable database work in one transaction: one
// SELECT per table the run reads (the period's tax rows, periods, contracts,
// contract types, organogram, GPS tables, provider payments and their
// services, other-company payments and their services, receipts and their
// services, compensations and cross compensations) and one prepared
// statement per table it writes (the GPS debits, the adjusted and the
// stamped tax rows). Reported: both times and their ratio (aim: at most 3),
// on embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
// Then, on the same database, the run of every GPS type with a fiftieth of
// the contracts as open compensations and a tenth as rural-production
// payments and as receipts with retention of type 4 added: it first removes
// the debits of the type-1 run, applies the compensations and records their
// uses; against a yardstick that also reads the compensations' uses and
// writes the uses and used-up marks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "platform/core/DateUtils.h"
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
  double RunTodosMs = 0, ReguaTodosMs = 0;
  int DebitosTodos = 0, Usos = 0, Esgotadas = 0;
  int Debitos = 0, Linhas = 0, Ajustadas = 0;
  std::string Parada;
  std::string Confere;  // empty: the debit's parts equal the tax rows'
};
std::map<std::pair<int, int>, TMedida> medidas;  // (database, contracts)

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// The GPS screen of the product, as it runs.
class TTelaBenchGPS : public TnMoxDPGerarDebitoGPSEmpresa {
 public:
  TTelaBenchGPS() { AfterConstruction(); }
  ~TTelaBenchGPS() override { BeforeDestruction(); }
};

// The employer amounts of the period's tax rows, by key.
std::map<std::vector<std::int64_t>, std::vector<double>> PartesImposto() {
  auto c = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, INSSPARTEEMP, INSSPARTESAT, INSSPARTETERC, "
      "INSSDIRAUTON, "
      "ACRESFAP, INSSENTFINANC FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E",
      Variant(kEmpresa));
  std::map<std::vector<std::int64_t>, std::vector<double>> r;
  for (c->First(); !c->Eof(); c->Next()) {
    std::vector<double> v;
    for (int i = 3; i < 9; ++i) v.push_back(c->Fields(i)->AsFloat());
    r[{c->Fields(0)->AsInteger(), c->Fields(1)->AsInteger(), c->Fields(2)->AsInteger()}] = v;
  }
  return r;
}

// A fifth of the contracts as provider payments (base 1,000.00 and the
// provider's INSS) and as receipts with retention of the competence.
void PagamentosERecebimentos(int n) {
  const Variant junho = Variant::FromDate(pl::EncodeDate(2025, 6, 1));
  std::vector<std::vector<Variant>> pgtos, servicos, recebimentos;
  for (int i = 1; i <= n / 5; ++i) {
    pgtos.push_back({kEmpresa, i, junho, 1, 1, 1});
    servicos.push_back({kEmpresa, i, junho, 1, 9066, 1000.0});
    servicos.push_back({kEmpresa, i, junho, 1, 9057, 110.0});
    recebimentos.push_back({kEmpresa, 1, junho, i, 1, 11.0, 100.0, i});
  }
  pl::TTransacao t;
  pl::ExecutarSQLLote(
      "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM) VALUES (:E, "
      ":T, "
      ":C, :S, :B, :O)",
      pgtos);
  pl::ExecutarSQLLote(
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) VALUES "
      "(:E, "
      ":T, :C, :S, :V, :X)",
      servicos);
  pl::ExecutarSQLLote(
      "INSERT INTO RECEBIMENTO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, TIPOGPS, RETENCGPS, VALORRCTO, "
      "NOTAFISCAL) "
      "VALUES (:E, :B, :C, :S, :T, :R, :V, :N)",
      recebimentos);
  // The company's GPS split by establishment selects the establishment's
  // GPS table.
  pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOXOPCAO SET QUEBRAGPS = 1 WHERE CODIGOEMPRESA = :E",
                        Variant(kEmpresa));
  pl::ExecutarSQLDireto(
      "UPDATE GPS SET VARIACAOIMPOSTO = 71, CODIGOIMPOSTOTERC = 2100, VARIACAOIMPOSTOTERC = 71, "
      "CODIGOIMPOSTO13 = 2100, VARIACAOIMPOSTO13 = 71, CODIGOIMPOSTOTERC13 = 2100, VARIACAOIMPOSTOTERC13 = 71 "
      "WHERE CODIGOEMPRESA = :E",
      Variant(kEmpresa));
  t.Commit();
}

void LiberarCaches() {
  TnDadosOrganogramaSingleton::ReleaseInstance();
  TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
  TnDadosOutraEmpresaSingleton::ReleaseInstance();
  TnDadosGPSSingleton::ReleaseInstance();
  TnDadosCfgEstabMoxSingleton::ReleaseInstance();
}

// Open compensations of May (50.00 each, no correction), rural-production
// payments (base 1,000.00, other entities 15.00) and receipts with
// retention of type 4 (11.00), all of tax code 2631.
void RetencoesECompensacoes(int n) {
  const Variant junho = Variant::FromDate(pl::EncodeDate(2025, 6, 1));
  const Variant maio = Variant::FromDate(pl::EncodeDate(2025, 5, 1));
  const Variant julho = Variant::FromDate(pl::EncodeDate(2025, 7, 1));
  std::vector<std::vector<Variant>> comps, pgtos, servicos, recebimentos, recServicos;
  for (int i = 1; i <= n / 50; ++i) comps.push_back({kEmpresa, 1, maio, i, 800000 + i, 50.0, 0, 100.0, 3, julho});
  for (int i = 1; i <= n / 10; ++i) {
    pgtos.push_back({kEmpresa, 100000 + i, junho, 1, 1, 2, 2631, 71});
    servicos.push_back({kEmpresa, 100000 + i, junho, 1, 9066, 1000.0});
    servicos.push_back({kEmpresa, 100000 + i, junho, 1, 9056, 15.0});
    recebimentos.push_back({kEmpresa, 1, junho, 100000 + i, 4, 1, 2631, 71, 100.0, i});
    recServicos.push_back({kEmpresa, 1, junho, 100000 + i, 1, 11.0});
  }
  pl::TTransacao t;
  pl::ExecutarSQLLote(
      "INSERT INTO INSSCOMP (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP, VALORORIG, COMPENSREALIZ, "
      "PERCCOMPENS, FORMACORRECAO, COMPETCORRECAO) VALUES (:E, :B, :C, :S, :K, :V, :R, :P, :F, :CC)",
      comps);
  pl::ExecutarSQLLote(
      "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, "
      "CODIGOIMPOSTOGPS, VARIACAOIMPOSTOGPS) VALUES (:E, :T, :C, :S, :B, :O, :I, :V)",
      pgtos);
  pl::ExecutarSQLLote(
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) VALUES "
      "(:E, :T, :C, :S, :V, :X)",
      servicos);
  pl::ExecutarSQLLote(
      "INSERT INTO RECEBIMENTO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, TIPOGPS, GPSORIGEM, CODIGOIMPOSTO, "
      "VARIACAOIMPOSTO, VALORRCTO, NOTAFISCAL) VALUES (:E, :B, :C, :S, :T, :O, :I, :V, :R, :N)",
      recebimentos);
  pl::ExecutarSQLLote(
      "INSERT INTO RECEBIMENTOSERVICO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, ITEM, RETENCGPS) VALUES (:E, :B, "
      ":C, :S, :I, :R)",
      recServicos);
  if (pl::ExecutarSQL("SELECT 1 FROM IMPOSTO WHERE CODIGOIMPOSTO = 2631 AND VARIACAOIMPOSTO = 71")->IsEmpty())
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO) VALUES (2631, 71, "
        "'GPS', 5)");
  t.Commit();
}

// The yardstick of the run of every type: what Regua reads and writes, the
// compensations' recorded uses read, the uses and used-up marks written.
void ReguaCompensacoes(int usos, int esgotadas) {
  const Variant emp(kEmpresa);
  const Variant junho = Variant::FromDate(pl::EncodeDate(2025, 6, 1));
  pl::TTransacao t;
  pl::ExecutarSQL("SELECT * FROM INSSCOMPDET WHERE CODIGOEMPRESA = :E", emp);
  pl::ExecutarSQL("SELECT * FROM DEBITOGPS WHERE CODIGOEMPRESA = :E", emp);
  std::vector<std::vector<Variant>> det, marcas;
  for (int i = 0; i < usos; ++i)
    det.push_back({emp, 900000 + i, junho, 1, 1, 50.0, 1, "3|1|01/06/2025|1|2100|71"});
  for (int i = 0; i < esgotadas; ++i) marcas.push_back({1, emp, 800001 + i});
  pl::ExecutarSQLLote(
      "INSERT INTO INSSCOMPDET (CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM, CODIGOESTAB, VALORCOMP, "
      "TIPOGPS, CHAVEORIGEM) VALUES (:E, :K, :C, :O, :B, :V, :T, :CH)",
      det);
  pl::ExecutarSQLLote(
      "UPDATE INSSCOMP SET COMPENSREALIZ = :R WHERE CODIGOEMPRESA = :E AND CODIGOINSSCOMP = :K", marcas);
}

// The yardstick: the rows the run reads and the rows it writes, in one
// transaction that is undone. Returns the tax rows read.
int Regua(int debitos, int ajustadas) {
  const Variant emp(kEmpresa);
  const Variant junho = Variant::FromDate(pl::EncodeDate(2025, 6, 1));
  pl::TTransacao t;
  auto ic = pl::ExecutarSQL(
      "SELECT * FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOESTAB = 1",
      pl::VarArrayOf({emp, kPeriodo}));
  for (const char* s :
       {"SELECT * FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E",
        "SELECT * FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E",
        "SELECT * FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :E", "SELECT * FROM GPS WHERE CODIGOEMPRESA = :E",
        "SELECT * FROM INSSCOMP WHERE CODIGOEMPRESA = :E",
        "SELECT * FROM INSSCOMPCRUZADA WHERE CODIGOEMPRESA = :E"})
    pl::ExecutarSQL(s, emp);
  pl::ExecutarSQL("SELECT * FROM TIPOCONTRATO");
  for (const char* s : {"SELECT * FROM TERCEIROPGTO WHERE CODIGOEMPRESA = :E AND COMPET = :C",
                        "SELECT * FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = :E AND COMPET = :C",
                        "SELECT * FROM OUTRAEMPPGTO WHERE CODIGOEMPRESA = :E AND COMPET = :C",
                        "SELECT * FROM OUTRAEMPPGTOSERVICO WHERE CODIGOEMPRESA = :E AND COMPET = :C",
                        "SELECT * FROM RECEBIMENTO WHERE CODIGOEMPRESA = :E AND COMPET = :C",
                        "SELECT * FROM RECEBIMENTOSERVICO WHERE CODIGOEMPRESA = :E AND COMPET = :C"})
    pl::ExecutarSQL(s, pl::VarArrayOf({emp, junho}));
  std::vector<std::vector<Variant>> debitos_, chaves, ajustes;
  for (int i = 0; i < debitos; ++i) {
    debitos_.push_back({900000 + i, emp, 1, 1, 2100, 71, junho,
                        Variant::FromDate(pl::EncodeDate(2025, 6, 30)), 1000.0, 1000.0, 0, 1,
                        "MOX-GPS(EMP)"});
    chaves.push_back({std::to_string(900000 + i), emp, 1, kPeriodo});
  }
  ic->First();
  for (int i = 0; i < ajustadas && !ic->Eof(); ++i, ic->Next())
    ajustes.push_back({ic->FieldByName("INSSPARTEEMP")->AsFloat(), emp, kPeriodo,
                       ic->FieldByName("CODIGOFUNCCONTR")->AsInteger(), ic->FieldByName("SEQ")->AsInteger()});
  pl::ExecutarSQLLote(
      "UPDATE IMPOSTOCALCULO SET INSSPARTEEMP = :V WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
      "CODIGOFUNCCONTR = :F AND SEQ = :S",
      ajustes);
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
    const fs::path pasta = pg ? fs::temp_directory_path() / ("folha-gps-pg-" + std::to_string(n))
                              : fs::path(cfg.Banco).parent_path();
    if (pg) fs::create_directories(pasta);
    const auto calculo = bench_demo::Rodar(
        "--json run TnmoxDPCalculo --db " + db + " --selecao CodigoEmpresa=" + std::to_string(kEmpresa) +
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
    PagamentosERecebimentos(n);
    if (pg) pl::nDMConexao()->ExecuteDirect("ANALYZE");
    {
      pl::TTransacao t;
      if (pl::ExecutarSQL("SELECT 1 FROM IMPOSTO WHERE CODIGOIMPOSTO = 2100 AND VARIACAOIMPOSTO = 71")
              ->IsEmpty())
        pl::ExecutarSQLDireto(
            "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO) VALUES "
            "(2100, "
            "71, 'GPS', 5)");
      t.Commit();
    }
    Regua(1, 1);  // warms the caches of both sides
    const auto antes = PartesImposto();
    auto inicio = std::chrono::steady_clock::now();
    try {
      TTelaBenchGPS tela;
      tela.Item("pCodigoEmpresa").SetAsInteger(kEmpresa);
      tela.Item("pCodigoEstab").SetAsInteger(1);
      tela.Item("pDataInicial").SetAsDate(pl::EncodeDate(2025, 6, 1));
      tela.Item("pDataFinal").SetAsDate(pl::EncodeDate(2025, 6, 30));
      tela.Item("pTipoGPS1").SetAsString("1");
      tela.Item("pCodigoPerCalculo").SetAsString(std::to_string(kPeriodo));
      tela.Item("pPodeArredondarValores").SetAsString("1");
      tela.Executar();
    } catch (const std::exception& e) {
      m.Parada = e.what();
      LiberarCaches();
      state.SkipWithError(("a execução falhou: " + m.Parada).c_str());
      break;
    }
    m.RunMs = Ms(inicio);
    LiberarCaches();
    const auto depois = PartesImposto();
    m.Ajustadas = 0;
    for (const auto& [k, v] : depois)
      if (antes.count(k) && antes.at(k) != v) ++m.Ajustadas;
    m.Debitos = static_cast<int>(
        pl::ExecutarSQL("SELECT COUNT(*) FROM DEBITOGPS WHERE CODIGOEMPRESA = :E", Variant(kEmpresa))
            ->Fields(0)
            ->AsInteger());
    {
      // The debit's parts against the recorded tax rows of the period (the
      // providers' INSS in the insured part; the demo's GPS table gives the
      // providers no employer rate).
      auto d = pl::ExecutarSQL(
          "SELECT SUM(VALORSEGURADO), SUM(VALOREMPRESA), SUM(VALORTERCEIRO) FROM DEBITOGPS WHERE "
          "CODIGOEMPRESA = :E",
          Variant(kEmpresa));
      auto ic = pl::ExecutarSQL(
          "SELECT SUM(COALESCE(VALORINSS, 0) + COALESCE(VALORINSS13, 0)), SUM(COALESCE(INSSPARTEEMP, 0) + "
          "COALESCE(INSSPARTESAT, 0) + COALESCE(ACRESFAP, 0) + COALESCE(INSSDIRAUTON, 0) + "
          "COALESCE(INSSENTFINANC, 0) + COALESCE(ACRESSAT, 0)), SUM(COALESCE(INSSPARTETERC, 0)) FROM "
          "IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
          pl::VarArrayOf({Variant(kEmpresa), kPeriodo}));
      auto tp = pl::ExecutarSQL(
          "SELECT SUM(VALOR) FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = :E AND CODIGOSERVICO = 9057",
          Variant(kEmpresa));
      const double esperado[] = {ic->Fields(0)->AsFloat() + tp->Fields(0)->AsFloat(),
                                 ic->Fields(1)->AsFloat(), ic->Fields(2)->AsFloat()};
      const char* partes[] = {"segurado ", "empresa ", "terceiros "};
      for (int i = 0; i < 3; ++i)
        if (std::abs(d->Fields(i)->AsFloat() - esperado[i]) > 0.005)
          m.Confere += std::string(m.Confere.empty() ? "" : "; ") + partes[i] +
                       std::to_string(d->Fields(i)->AsFloat()) + " <> " + std::to_string(esperado[i]);
    }
    inicio = std::chrono::steady_clock::now();
    m.Linhas = Regua(m.Debitos, m.Ajustadas);
    m.ReguaMs = Ms(inicio);
    state.counters["run_ms"] = m.RunMs;
    state.counters["regua_ms"] = m.ReguaMs;
    state.counters["razao"] = m.RunMs / m.ReguaMs;

    // Every type, with compensations and retentions, replacing the debit
    // of the type-1 run.
    RetencoesECompensacoes(n);
    if (pg) pl::nDMConexao()->ExecuteDirect("ANALYZE");
    inicio = std::chrono::steady_clock::now();
    try {
      TTelaBenchGPS tela;
      tela.Item("pCodigoEmpresa").SetAsInteger(kEmpresa);
      tela.Item("pCodigoEstab").SetAsInteger(1);
      tela.Item("pDataInicial").SetAsDate(pl::EncodeDate(2025, 6, 1));
      tela.Item("pDataFinal").SetAsDate(pl::EncodeDate(2025, 6, 30));
      tela.Item("pCodigoPerCalculo").SetAsString(std::to_string(kPeriodo));
      tela.Item("pPodeArredondarValores").SetAsString("1");
      tela.Executar();
    } catch (const std::exception& e) {
      m.Parada = std::string("todos os tipos: ") + e.what();
      LiberarCaches();
      state.SkipWithError(("a execução falhou: " + m.Parada).c_str());
      break;
    }
    m.RunTodosMs = Ms(inicio);
    LiberarCaches();
    auto contar = [](const char* sql) {
      return static_cast<int>(pl::ExecutarSQL(sql, Variant(kEmpresa))->Fields(0)->AsInteger());
    };
    m.DebitosTodos = contar("SELECT COUNT(*) FROM DEBITOGPS WHERE CODIGOEMPRESA = :E");
    m.Usos = contar("SELECT COUNT(*) FROM INSSCOMPDET WHERE CODIGOEMPRESA = :E");
    m.Esgotadas = contar("SELECT COUNT(*) FROM INSSCOMP WHERE CODIGOEMPRESA = :E AND COMPENSREALIZ = 1");
    inicio = std::chrono::steady_clock::now();
    Regua(m.DebitosTodos, m.Ajustadas);
    ReguaCompensacoes(m.Usos, m.Esgotadas);
    m.ReguaTodosMs = Ms(inicio);
    state.counters["todos_run_ms"] = m.RunTodosMs;
    state.counters["todos_regua_ms"] = m.ReguaTodosMs;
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
    std::printf(
        "%s, %d contratos: GPS da empresa %.0f ms (%d débitos, %d linhas de imposto, %d ajustadas), "
        "régua %.0f ms, razão %.2f%s\n",
        nome, k.second, m.RunMs, m.Debitos, m.Linhas, m.Ajustadas, m.ReguaMs, razao,
        razao <= 3 ? "" : " (acima de 3)");
    std::printf("  partes do débito %s\n", m.Confere.empty() ? "iguais às linhas de imposto gravadas"
                                                             : ("diferentes: " + m.Confere).c_str());
    if (m.ReguaTodosMs > 0)
      std::printf(
          "  todos os tipos: %.0f ms (%d débitos, %d usos de compensação, %d esgotadas), régua %.0f ms, "
          "razão %.2f%s\n",
          m.RunTodosMs, m.DebitosTodos, m.Usos, m.Esgotadas, m.ReguaTodosMs, m.RunTodosMs / m.ReguaTodosMs,
          m.RunTodosMs / m.ReguaTodosMs <= 3 ? "" : " (acima de 3)");
  }
  pl::FecharConexao();
  return 0;
}
