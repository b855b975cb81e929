// The salary totals ".FUN" export of 10,000 employees with the net pay's
// apportionment (two cost centres each), through its screen, against a
// yardstick that reads the same calculation and apportionment rows with one
// SELECT per table and writes the same bytes with the plain one-byte stream.
// On embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
// Reported: both times, their ratio (aim: at most 2) and whether both files
// hold the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"

using namespace pl;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

constexpr int kFuncionarios = 10000;

// Measures from the given start up to the moment of the call, so it has to be called right after
// the work being timed.
double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Loads company 12 with period 5 in one transaction: 10,000 employees, six event rows and two
// apportionment rows for each. The codes here are repeated in the screen's request and in the
// yardstick's queries, so they have to change together.
void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (12, 'Doze')");
  ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (12, 1, "
                    "'Matriz', '12345678000190')");
  ExecutarSQLDireto("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Mensal')");
  ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                    "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO) VALUES (12, 5, 1, DATE '2024-06-01', "
                    "DATE '2024-06-01', DATE '2024-06-30', DATE '2024-07-05')");
  std::vector<std::vector<Variant>> pessoas, contratos, um, eventos, rateios;
  for (int f = 1; f <= kFuncionarios; ++f) {
    pessoas.push_back({f, "FUNCIONARIO " + std::to_string(100000 + f), std::to_string(10000000000LL + f)});
    contratos.push_back({f, f});
    um.push_back({f});
    // Employee 1 earns 2001, has 101 deducted and nets 1900, apportioned as 950 to each of the
    // centres 10 and 20. The net is a whole number, so its half is exact in a double and the two
    // parts add up to it again.
    const double sal = 2000 + f % 1000, desc = 100 + f % 50;
    // Event 100 repeats the salary but enters none of the yardstick's totals; it is a row that has
    // to be read and passed over.
    for (const auto& [ev, v] : std::vector<std::pair<int, double>>{
             {5002, sal}, {5021, sal}, {5022, 0.0}, {5023, desc}, {5020, sal - desc}, {100, sal}})
      eventos.push_back({f, ev, v});
    rateios.push_back({f, 1, 10, (sal - desc) / 2});
    rateios.push_back({f, 2, 20, (sal - desc) / 2});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:A, :B, :C)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (12, :A, :B, 1, DATE '2020-01-01')",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
                  "VALUES (12, :A, DATE '2020-01-01', 1, '1.1')",
                  um);
  ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (12, :A, 5)",
                  um);
  ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                  "VALOREVENTO) VALUES (12, :A, 5, :B, :C)",
                  eventos);
  ExecutarSQLLote("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
                  "CODIGOCENTROCUSTO, VALOREVENTO) VALUES (12, :A, 5, 5020, :B, :C, :D)",
                  rateios);
  t.Commit();
  // Runs after the commit, once the rows are in place, so that PostgreSQL's planner has statistics
  // for the freshly loaded tables instead of guessing their sizes.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCPERCALCULO", "CALCULOEVENTO",
                               "CALCULORATEIO"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// Formats to 14 characters with leading zeros: 11 digits, the decimal mark at index 11 and two
// decimals. 1900 with ',' gives 00000001900,00. Overwriting index 11 also makes the result
// independent of the locale's decimal mark. The index holds only while the number fits the width,
// that is, below 100 billion.
std::string Valor(double v, char marca) {
  char b[32];
  std::snprintf(b, sizeof b, "%014.2f", v);
  std::string s = b;
  s[11] = marca;
  return s;
}

// The yardstick: each table read once, joined in memory, the lines written
// from the last contract to the first.
void Regua(const std::string& arquivo) {
  std::map<int, std::pair<std::string, std::string>> pessoas;
  auto p = ExecutarSQL("SELECT CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC FROM FUNCPESSOA");
  for (p->First(); !p->Eof(); p->Next())
    pessoas[p->Fields(0)->AsInteger()] = {p->Fields(1)->AsString(), p->Fields(2)->AsString()};
  std::map<int, int> pessoaDe;
  auto c = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO");
  for (c->First(); !c->Eof(); c->Next()) pessoaDe[c->Fields(0)->AsInteger()] = c->Fields(1)->AsInteger();
  auto l = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOESTAB FROM FUNCLOCAL");
  // No output line needs the branch; the loop makes the yardstick pay for fetching these rows as
  // well.
  for (l->First(); !l->Eof(); l->Next()) benchmark::DoNotOptimize(l->Fields(1)->AsInteger());
  auto fp = ExecutarSQL("SELECT CODIGOFUNCCONTR FROM FUNCPERCALCULO");
  benchmark::DoNotOptimize(fp->RecordCount());
  // A new entry starts with four zeros, so the sums below need no setup. The map's ordering by
  // contract code is what lets the writing loop run backwards through it.
  std::map<int, std::array<double, 4>> tot;
  auto e = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO");
  for (e->First(); !e->Eof(); e->Next()) {
    auto& t = tot[e->Fields(0)->AsInteger()];
    const double v = e->Fields(2)->AsFloat();
    // The slots follow the columns of the output line. Events 5021 and 5022 share the second one:
    // employee 1 ends with 2001, 2001 + 0, 101 and 1900.
    switch (e->Fields(1)->AsInteger()) {
      case 5002: t[0] += v; break;
      case 5021:
      case 5022: t[1] += v; break;
      case 5023: t[2] += v; break;
      case 5020: t[3] += v; break;
      default: break;
    }
  }
  // Holds the centre and amount pairs of each contract in the order the rows arrive, which is also
  // the order their lines are written in.
  std::map<int, std::vector<std::pair<int, double>>> rat;
  auto r = ExecutarSQL("SELECT CODIGOFUNCCONTR, SEQ, CODIGOCENTROCUSTO, VALOREVENTO FROM CALCULORATEIO "
                       "WHERE CODIGOEVENTO = 5020");
  for (r->First(); !r->Eof(); r->Next())
    rat[r->Fields(0)->AsInteger()].push_back({r->Fields(2)->AsInteger(), r->Fields(3)->AsFloat()});
  TnFileStreamNotUnicode f(arquivo, fmCreate);
  // Shared by the contract and centre codes; each use copies it into a string before the next one
  // overwrites it. Sixteen bytes hold any 32-bit int with its sign.
  char num[16];
  for (auto it = tot.rbegin(); it != tot.rend(); ++it) {
    const auto& ps = pessoas[pessoaDe[it->first]];
    std::snprintf(num, sizeof num, "%06d", it->first);
    // Contract 1 becomes 000001,FUNCIONARIO
    // 100001,00000002001.00,00000002001.00,00000000101.00,00000001900.00. The amounts take a point
    // here because the comma separates the fields.
    f.Write(std::string(num) + "," + ps.first + "," + Valor(it->second[0], '.') + "," + Valor(it->second[1], '.') +
            "," + Valor(it->second[2], '.') + "," + Valor(it->second[3], '.') + "\r\n");
    // The first centre of contract 1 gives XX;-1;000010;00000000950,00; with a decimal comma,
    // since the separator is now a semicolon. A contract without apportionment gets an empty list
    // from the lookup and so no such lines.
    for (const auto& [cc, v] : rat[it->first]) {
      std::snprintf(num, sizeof num, "%06d", cc);
      f.Write("XX;-1;" + std::string(num) + ";" + Valor(v, ',') + ";\r\n");
    }
  }
  f.Close();
}

// Each pass runs the screen and then the yardstick against the same unchanged rows, adding up each
// side's time. The two files are compared once, after the loop, so reading them back costs neither
// side anything.
void Totais(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-fun-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const fs::path& pasta = ambiente.Pasta();
  SetarValorExternalVar("gCodigoEmpresa", "12");
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  const std::string regua = (pasta / "regua.FUN").string();
  for (auto _ : state) {
    auto inicio = Relogio::now();
    // Company 12 and month 06/2024 select the period loaded by Preencher. The folder is the one
    // the yardstick also writes to, under another file name.
    ExecutarTelaBench("TnMoxDPExportTotFunc",
                      {{"IncluirCPF", "0"}, {"Compet", "06/2024"}, {"QuebrarArquivo", "1"}, {"pTipoERP", "2"},
                       {"CodigoEmp", "12"}, {"GerarCentroCusto", "2"}, {"PastaArq", pasta.string()}});
    tTela += Ms(inicio);
    inicio = Relogio::now();
    Regua(regua);
    tRegua += Ms(inicio);
    ++voltas;
  }
  // The name is a literal that goes with the month and company of the request above. Each pass
  // uses the same names, so what is compared comes from the last one.
  const std::string tela = LerArquivo((pasta / "24060012.FUN").string());
  state.counters["bytes"] = static_cast<double>(tela.size());
  state.counters["iguais"] = tela == LerArquivo(regua) ? 1 : 0;
  // Means over the passes, unlike the library's own time, which lumps screen and yardstick
  // together.
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

void BM_TotaisSalariosFirebird(benchmark::State& state) { Totais(state, TTipoCon::FireBird); }
void BM_TotaisSalariosPostgreSQL(benchmark::State& state) { Totais(state, TTipoCon::PostgreSQL); }
// Three passes are possible without clearing anything in between, because neither side of the loop
// needs the tables emptied first.
BENCHMARK(BM_TotaisSalariosFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TotaisSalariosPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
