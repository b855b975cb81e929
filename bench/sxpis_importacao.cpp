// The SXPIS import of 10,000 workers (20,000 lines, two per worker) through
// its screen, against a yardstick that reads the same file, reads the same
// establishment and contract rows with one SELECT per table and inserts the
// same 10,000 variable events with one prepared statement in one
// transaction. Embedded Firebird and, when FOLHA_PG names a server,
// PostgreSQL; the ratio is a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"

using namespace pl;

namespace {

constexpr int kTrabalhadores = 10000;

// Gives eleven digits for every worker: c = 1 is 10000000001 and c = 10000 is 10000010000.
// PreencherBanco stores the result as PISFUNC and Linha writes it to the file, which is how a line
// finds its contract.
std::string Pis(int c) { return std::to_string(10000000000LL + c); }

void PreencherBanco() {
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
  ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) "
                    "VALUES (1, 1, 'Matriz', 1, '11222333000181')");
  ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
                    "VALUES (1, 7, 1, DATE '2025-06-01')");
  ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (500, 'Abono PIS', 0)");
  std::vector<std::vector<Variant>> pessoas, contratos;
  for (int c = 1; c <= kTrabalhadores; ++c) {
    // The birth date uses the same formula as Linha, so table and file agree; worker 1 gets 2
    // February 1981. The remainder by 28 keeps the day between 1 and 28, which exists in every
    // month.
    pessoas.push_back({Variant(c), Variant("PESSOA " + std::to_string(c)), Variant(std::to_string(20000000000LL + c)), Variant(Pis(c)),
                       Variant::FromDate(EncodeDate(1980 + c % 20, 1 + c % 12, 1 + c % 28))});
    contratos.push_back({Variant(c), Variant(c)});
  }
  TTransacao t;
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, PISFUNC, DATANASC) "
                  "VALUES (:A, :B, :C, :D, :E)",
                  pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :A, :B, 1, DATE '2019-03-01')",
                  contratos);
  t.Commit();
}

// Overwrites fixed places in a blank string of 134 characters: the establishment's 14 digits at
// 11, a '0' at 25, the PIS at 26, the name at 59, the birth date at 99 and the amount at 124. Each
// piece must be as long as the stretch it replaces, or every later field shifts.
std::string Linha(int c, int valor) {
  std::string l(134, ' ');
  l.replace(11, 14, "11222333000181");
  l[25] = '0';
  l.replace(26, 11, Pis(c));
  std::string nome = "TRABALHADOR " + std::to_string(c);
  nome.resize(40, ' ');
  l.replace(59, 40, nome);
  const TDateTime d = EncodeDate(1980 + c % 20, 1 + c % 12, 1 + c % 28);
  l.replace(99, 8, FormatDateTime("ddmmyyyy", d));
  // The amount is in hundredths, so 2500 means 25.00; the yardstick reads these ten characters and
  // divides by 100.
  l.replace(124, 10, pl::Preencher("0", std::to_string(valor), 10));
  return l;
}

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

void Importar(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench amb(state, tipo, PreencherBanco, "sxpis-bench-", STAFFDESK_PLUGIN);
  if (!amb.Pronto()) return;
  const std::string arquivo = (amb.Pasta() / "SXPIS.TXT").string();
  {
    // Binary mode keeps "\r\n" as two bytes on every platform, which gives the 136-byte step the
    // yardstick relies on. The inner block closes the file before anything reads it.
    std::ofstream f(arquivo, std::ios::binary);
    // Worker 1 gets 10001 and 2500, which add up to 125.01 in a single event row.
    for (int c = 1; c <= kTrabalhadores; ++c) f << Linha(c, 10000 + c) << "\r\n" << Linha(c, 2500) << "\r\n";
  }
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  for (auto _ : state) {
    // Both sides start from an empty table, and the deletes stay outside the measured spans.
    ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
    auto t0 = std::chrono::steady_clock::now();
    ExecutarTelaBench("TnmoxDPImportSXPIS", {{"CodigoEmpresa", "1"},
                                             {"CodigoPerCalculo", "7"},
                                             {"CodigoEvento", "500"},
                                             {"RendOutroEvento", "0"},
                                             {"NomeArq", arquivo}});
    auto t1 = std::chrono::steady_clock::now();
    const int gravados = ExecutarSQL("SELECT COUNT(*) FROM EVENTOVARIAVEL")->Fields(0)->AsInteger();
    state.counters["linhas"] = gravados;
    ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
    // the yardstick
    auto t2 = std::chrono::steady_clock::now();
    {
      const std::string conteudo = LerArquivo(arquivo);
      std::map<std::string, double> totais;
      // Steps over 134 characters plus the line break. The key is the 26 characters from 11 on: 14
      // digits of the establishment, the '0' and the 11 digits of the PIS, so a worker's two lines
      // fall into one total.
      for (std::size_t i = 0; i + 134 <= conteudo.size(); i += 136)
        totais[conteudo.substr(i + 11, 26)] += std::stoll(conteudo.substr(i + 124, 10)) / 100.0;
      auto estab = ExecutarSQL("SELECT CODIGOEMPRESA, INSCRFEDERAL, TIPOINSCR FROM ESTAB WHERE CODIGOEMPRESA = 1");
      auto func = ExecutarSQL("SELECT F.CODIGOFUNCCONTR, P.PISFUNC, P.DATANASC FROM FUNCCONTRATO F JOIN FUNCPESSOA P "
                              "ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1");
      std::map<std::string, int> porPis;
      for (func->First(); !func->Eof(); func->Next())
        porPis[func->Fields(1)->AsString()] = func->Fields(0)->AsInteger();
      std::vector<std::vector<Variant>> linhas;
      // Position 15 of the key is where the PIS begins. The lookup would add contract 0 for an
      // unknown PIS, but every PIS in the file was loaded by PreencherBanco. The 1, 7 and 500 are
      // the company, period and event created there.
      for (const auto& [chave, total] : totais)
        linhas.push_back({1, 7, porPis[chave.substr(15, 11)], 500, 1, 0.0, total, 3, Variant::Null(), Variant::Null(),
                          Variant::Null(), "0"});
      TTransacao t;
      ExecutarSQLLote("EventoVariavelIns", linhas);
      t.Commit();
      // The establishment rows serve only to make the yardstick pay for that SELECT; using the
      // count keeps the result alive.
      benchmark::DoNotOptimize(estab->RecordCount());
    }
    auto t3 = std::chrono::steady_clock::now();
    tTela += Ms(t0, t1);
    tRegua += Ms(t2, t3);
    ++voltas;
  }
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

void BM_SxpisImportacaoFirebird(benchmark::State& state) { Importar(state, TTipoCon::FireBird); }
void BM_SxpisImportacaoPostgreSQL(benchmark::State& state) { Importar(state, TTipoCon::PostgreSQL); }
// The library's own time covers the whole loop body, deletes and yardstick included, so the
// counters are the figures to compare.
BENCHMARK(BM_SxpisImportacaoFirebird)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SxpisImportacaoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
