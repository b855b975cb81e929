// The BI export (nine ";" files) of a company of 10,000 employees with a
// year of movement, through its screen, against a yardstick that runs the
// same nine stored queries (one SELECT each) and writes every row's columns
// as text with the plain one-byte stream. On embedded Firebird and, when
// FOLHA_PG names a server, on PostgreSQL. Reported: both times, their ratio
// (aim: at most 2) and the bytes each wrote.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"

using namespace pl;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

// Loads one generated company, then times the export screen and the yardstick one after the other
// on the same data. TAmbienteTelaBench receives Preencher and supplies the working folder; the
// benchmark goes on only if it reports ready. The company code 799 and the period April 2023 to
// March 2024 are written separately in the fill, in the yardstick's parameters and in the screen's
// panel values, so a change has to be made in all three. Times are summed over the iterations and
// averaged at the end.
constexpr int kFuncionarios = 10000;
constexpr int kMeses = 12;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Collects the rows in lists first and sends each list as one batch per table; reference rows go
// in before the rows that name their codes. With 10,000 employees the lists give 120,000 period
// rows and 600,000 event rows.
void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (799, 'Cliente')");
  ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (1, 'CLT', '1')");
  ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Auxiliar', '411005')");
  ExecutarSQLDireto("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (2, 'Doença', '2')");
  for (const auto& [ev, d] : std::vector<std::pair<int, const char*>>{
           {1, "Salário"}, {5002, "Salário base"}, {5020, "Líquido"}, {5021, "Proventos"}, {5023, "Descontos"}})
    ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (" + std::to_string(ev) +
                      ", '" + d + "', 1)");
  std::vector<std::vector<Variant>> pessoas, um, periodos, fpc, eventos, afast;
  // Shifts the year to start in April: m = 0 gives 2023-04-01 and m = 8 gives 2023-12-01; m = 9
  // carries over, as (9 + 3) / 12 = 1 and (9 + 3) % 12 + 1 = 1, to 2024-01-01; m = 11 ends at
  // 2024-03-01.
  for (int m = 0; m < kMeses; ++m)
    periodos.push_back({m + 1, Variant::FromDate(EncodeDate(2023 + (m + 3) / 12, (m + 3) % 12 + 1, 1))});
  for (int f = 1; f <= kFuncionarios; ++f) {
    // Adding 100000 keeps the number at six digits, from 100001 to 110000, so all names have the
    // same length.
    pessoas.push_back({f, "FUNCIONARIO " + std::to_string(100000 + f)});
    um.push_back({f});
    // Salaries run from 2000 to 2999 and deductions from 100 to 149, so the net stays positive;
    // employee 1 gets 2001, 101 and 1900.
    const double sal = 2000 + f % 1000, desc = 100 + f % 50;
    for (int m = 1; m <= kMeses; ++m) {
      fpc.push_back({f, m});
      for (const auto& [ev, v] : std::vector<std::pair<int, double>>{
               {1, sal}, {5002, sal}, {5021, sal}, {5023, desc}, {5020, sal - desc}})
        eventos.push_back({f, m, ev, v});
    }
    if (f % 10 == 0) afast.push_back({f});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CEP, SEXO) VALUES (:A, :B, '01234-567', '1')",
                  pessoas);
  // :A fills both the contract and the person code, so the one-column list um serves this table
  // and the next four.
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (799, :A, :A, 1, DATE '2020-01-01')",
                  um);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
                  "VALUES (799, :A, DATE '2020-01-01', 1, '1')",
                  um);
  ExecutarSQLLote("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
                  "VALUES (799, :A, DATE '2020-01-01', 1, 1, 2000)",
                  um);
  ExecutarSQLLote("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) "
                  "VALUES (799, :A, DATE '2020-01-01', 1)",
                  um);
  ExecutarSQLLote("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, "
                  "SEXO) VALUES (799, :A, 1, 'DEPENDENTE', 3, '2')",
                  um);
  // The dates lie inside the exported period, which keeps these rows within the range both sides
  // ask for.
  ExecutarSQLLote("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
                  "VALUES (799, :A, DATE '2023-09-01', 1, 2, DATE '2023-09-20')",
                  afast);
  ExecutarSQLLote("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
                  "VALUES (799, :A, 1, :B)",
                  periodos);
  // The two dates and the sequence repeat the keys inserted in FUNCCARGO and FUNCSALARIO; a change
  // there has to be followed here.
  ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, "
                  "DATASALARIO, SEQFUNCSALARIO) VALUES (799, :A, :B, DATE '2020-01-01', DATE '2020-01-01', 1)",
                  fpc);
  ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                  "REFEREVENTO, VALOREVENTO) VALUES (799, :A, :B, :C, 30, :D)",
                  eventos);
  t.Commit();
  // Tables just loaded lack planner statistics in PostgreSQL until analysed, which could distort
  // the plans of both timed sides.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCSALARIO", "FUNCCARGO", "DEPENDENTE",
                               "AFASTAMENTO", "PERIODOCALCULO", "FUNCPERCALCULO", "CALCULOEVENTO"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// Each name serves twice, as the key for PegarSQL and as the stem of the yardstick's output file.
const char* const kConsultas[] = {"ProjBIFuncionario",      "ProjBIDependente",      "ProjBIAfastamentos",
                                  "ProjBIFerias",           "ProjBIEventos",         "ProjBIMovimFichaFinanc",
                                  "ProjBIFichaFinanceira",  "ProjBIFuncoes",         "ProjBISalarios"};

// The yardstick: each stored query once, its rows written as text.
std::size_t Regua(const fs::path& pasta) {
  TParams p;
  p.CreateParam(ftInteger, "pCodigoEmpresa").SetAsInteger(799);
  p.CreateParam(ftDate, "pDataBase").SetAsDate(EncodeDate(2024, 3, 31));
  p.CreateParam(ftDate, "pDataInicial").SetAsDate(EncodeDate(2023, 4, 1));
  p.CreateParam(ftDate, "pDataFinal").SetAsDate(EncodeDate(2024, 3, 31));
  // The twelve competences back from the final date, as the screen gives them.
  p.CreateParam(ftInteger, "pAnoBase").SetAsInteger(2024);
  // pCompet01 falls in the final date's month and pCompet12 eleven months before, in April 2023;
  // the zero-padded number is part of the name.
  for (int i = 1; i <= 12; ++i) {
    char nome[16];
    std::snprintf(nome, sizeof nome, "pCompet%02d", i);
    p.CreateParam(ftDate, nome).SetAsDate(IncMonth(EncodeDate(2024, 3, 31), -(i - 1)));
  }
  std::size_t bytes = 0;
  for (const char* nome : kConsultas) {
    std::string sql = PegarSQL(nome);
    // Cuts out a format slot that would otherwise reach the database as text; a query without one
    // runs as stored.
    if (const auto pos = sql.find("%s"); pos != std::string::npos) sql.replace(pos, 2, "");
    auto ds = ExecutarSQL(sql, p);
    TnFileStreamNotUnicode f((pasta / (std::string(nome) + ".txt")).string(), fmCreate);
    std::string linha;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      linha.clear();
      for (int i = 0; i < ds->FieldCount(); ++i) {
        if (i) linha += ';';
        linha += ds->Fields(i)->AsString();
      }
      linha += "\r\n";
      // Counts the text handed to the stream, line ends included, rather than the size on disk.
      bytes += linha.size();
      f.Write(linha);
    }
    // Closed inside the loop, so finishing each file is part of the measured time.
    f.Close();
  }
  return bytes;
}

void ExportacaoProjBI(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-projbi-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const fs::path& pasta = ambiente.Pasta();
  // Separate folders keep the yardstick's files out of the sum of bytes_tela below.
  const fs::path saida = pasta / "tela";
  const fs::path regua = pasta / "regua";
  fs::create_directories(saida);
  fs::create_directories(regua);
  double tTela = 0, tRegua = 0;
  std::size_t bytesRegua = 0;
  int voltas = 0;
  for (auto _ : state) {
    auto inicio = Relogio::now();
    ExecutarTelaBench("TnMoxDPExportDadosFuncProjBI", {{"pCodigoEmpresa", "799"},
                                                        {"pCodigoFuncContr", ""},
                                                        {"pDataInicial", "01/04/2023"},
                                                        {"pDataFinal", "31/03/2024"},
                                                        {"pPastaArq", saida.string()}});
    tTela += Ms(inicio);
    inicio = Relogio::now();
    bytesRegua = Regua(regua);
    tRegua += Ms(inicio);
    ++voltas;
  }
  std::size_t bytesTela = 0;
  for (const auto& e : fs::directory_iterator(saida)) bytesTela += fs::file_size(e.path());
  state.counters["bytes_tela"] = static_cast<double>(bytesTela);
  state.counters["bytes_regua"] = static_cast<double>(bytesRegua);
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  // The sums can be divided directly, as the number of iterations cancels out; a yardstick time of
  // 0 gives 0.
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

void BM_ExportacaoProjBIFirebird(benchmark::State& state) { ExportacaoProjBI(state, TTipoCon::FireBird); }
void BM_ExportacaoProjBIPostgreSQL(benchmark::State& state) { ExportacaoProjBI(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_ExportacaoProjBIFirebird)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ExportacaoProjBIPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
