// The FGTS balance correction end to end over one company of 10,000
// contracts with twelve competences of tax results and no FGTS debit: the
// screen created by name, its panel filled and run (missing company and
// employee debits inserted, the inconsistency check run), against a
// yardstick that reads the same tax-result and debit rows with one SELECT
// per table and inserts the same company and employee debit rows with one
// prepared statement per table in one transaction. On embedded Firebird and,
// when FOLHA_PG names a server, on PostgreSQL. Reported: both times and
// their ratio (aim: at most 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

using namespace pl;

namespace {

using Relogio = std::chrono::steady_clock;

constexpr int kContratos = 10000;
constexpr int kMeses = 12;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  for (int m = 1; m <= kMeses; ++m)
    ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, :P, 1, :C)",
        VarArrayOf({m, Variant::FromDate(EncodeDate(2024, m, 1))}));
  std::vector<std::vector<Variant>> ic;
  for (int m = 1; m <= kMeses; ++m)
    for (int f = 1; f <= kContratos; ++f) {
      const double base = 2000.0 + f % 500;
      ic.push_back({m, f, 1 + f % 3, base, base * 0.08});
    }
  ExecutarSQLLote(
      "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, CODIGOOUTEMP, "
      "COMPROCESSO, BASEFGTSNORM, VALORFGTSNORM, BASEFGTS13, VALORFGTS13, VALORADICFGTSNORM, VALORADICFGTS13) VALUES "
      "(1, :P, :F, 1, :E, 0, '1', :B, :V, 0, 0, 0, 0)",
      ic);
  t.Commit();
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"PERIODOCALCULO", "IMPOSTOCALCULO"}) ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

void Limpar() {
  TTransacao t;
  ExecutarSQLDireto("DELETE FROM DEBITOFGTSFUNC");
  ExecutarSQLDireto("DELETE FROM DEBITOFGTS");
  t.Commit();
}

// The same rows read with one SELECT per table and the same debits inserted
// with one prepared statement per table, in one transaction.
std::size_t Regua() {
  std::size_t linhas = 0;
  for (const char* sql : {"SELECT * FROM DEBITOFGTS", "SELECT * FROM DEBITOFGTSFUNC"}) {
    auto ds = ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) ++linhas;
  }
  auto ds = ExecutarSQL(
      "SELECT IC.CODIGOEMPRESA, IC.CODIGOFUNCCONTR, PC.COMPET, IC.CODIGOESTAB, IC.BASEFGTSNORM, IC.VALORFGTSNORM FROM "
      "IMPOSTOCALCULO IC JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = IC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
      "IC.CODIGOPERCALCULO");
  std::map<std::pair<double, int>, std::pair<int, std::pair<double, double>>> empresa;  // (compet, estab)
  std::vector<std::vector<Variant>> func;
  int chave = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    ++linhas;
    const double compet = ds->Fields(2)->AsDateTime();
    const int estab = ds->Fields(3)->AsInteger();
    auto [it, novo] = empresa.try_emplace({compet, estab});
    if (novo) it->second.first = ++chave;
    it->second.second.first += ds->Fields(4)->AsFloat();
    it->second.second.second += ds->Fields(5)->AsFloat();
    func.push_back({1, ds->Fields(1)->AsInteger(), Variant::FromDate(compet), 1, 1, estab, 0, ds->Fields(4)->AsFloat(),
                    ds->Fields(5)->AsFloat(), 0.0, it->second.first});
  }
  std::vector<std::vector<Variant>> emp;
  const Variant agora = Variant::FromDate(Now());
  for (const auto& [k, v] : empresa)
    emp.push_back({1, v.first, k.second, 115, 71, Variant::FromDate(k.first),
                   Variant::FromDate(EndOfTheMonth(k.first)), v.second.first, v.second.second,
                   Variant::FromDate(IncMonth(k.first, 1) + 6), "Correções Diversas", 0, 1, "MOX-FGTS", 0, agora, 3});
  TTransacao t;
  ExecutarSQLLote(
      "insert into DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
      "DATALCTOCTR, DATAFINAL, BASECALCULO, VALORDEBITO, DATAVENCIMENTO, OBSERVDEBITO, FORMADEBITO, SITUACAODEBITO, "
      "CHAVEORIGEM, CODIGOUSUARIO, DATAHORADEBITO, ORIGEMDADO) values (:A, :B, :C, :D, :E, :F, :G, :H, :I, :J, :K, "
      ":L, :M, :N, :O, :P, :Q)",
      emp);
  ExecutarSQLLote(
      "insert into DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
      "MODALIDADEARQUIVO, BASECALCULO, VALORDEVIDO, VALORADICDEVIDO, CHAVEDEBITOFGTS) values (:A, :B, :C, :D, :E, "
      ":F, :G, :H, :I, :J, :K)",
      func);
  t.Commit();
  return linhas + emp.size() + func.size();
}

void CorrecaoSaldoFGTS(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-saldofgts-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  for (auto _ : state) {
    Limpar();
    auto inicio = Relogio::now();
    ExecutarTelaBench("TnMoxDPCorrecaoSaldoFGTS", {{"pCodigoEmpresa", "1"}, {"pCompet", "12/2024"}});
    tTela += Ms(inicio);
    auto ds = ExecutarSQL("SELECT COUNT(*) FROM DEBITOFGTSFUNC");
    state.counters["debitos_func"] = ds->Fields(0)->AsInteger();
    Limpar();
    inicio = Relogio::now();
    Regua();
    tRegua += Ms(inicio);
    ++voltas;
  }
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

void BM_CorrecaoSaldoFGTSFirebird(benchmark::State& state) { CorrecaoSaldoFGTS(state, TTipoCon::FireBird); }
void BM_CorrecaoSaldoFGTSPostgreSQL(benchmark::State& state) { CorrecaoSaldoFGTS(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_CorrecaoSaldoFGTSFirebird)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CorrecaoSaldoFGTSPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
