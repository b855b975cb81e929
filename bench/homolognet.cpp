// The HomologNet screen end to end for 1,000 terminations of one company in
// March 2024, each with twelve months of calculated events: created by name,
// its panel filled, checked and run (records gathered, periods checked,
// files written), against a yardstick that reads the same termination,
// contract, history and calculated-event rows with one SELECT per table and
// writes the same XML bytes. On embedded Firebird and, when FOLHA_PG names a
// server, on PostgreSQL. Reported: both times and their ratio (aim: at most 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"

using namespace pl;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

// Each number is one person, one contract and one termination, and with kMeses and three events it
// sets the load: 1000 x 12 x 3 = 36,000 CALCULOEVENTO rows.
constexpr int kRescisoes = 1000;
constexpr int kMeses = 12;
// Each code here needs its EVENTO row in Preencher, since the inner join in Regua would drop the
// calculated rows of an event that has none.
const int kEventos[] = {5002, 120, 130};

// Reads the clock when called, so it has to be called right after the measured work. The steady
// clock keeps a system time change from distorting the result.
double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

// Handed to TAmbienteTelaBench to load the database. The shared rows go in first, then the rows of
// each contract, which refer to them by fixed codes such as union 5 or establishment 1.
void Preencher() {
  TTransacao t;
  for (const char* sql : {
           "INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, NOMEARQHOMOLOGNET) VALUES (1, "
           "'HN_{EMPRESA}_{CONTRATO}')",
           "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'RUA')",
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SC', 8047, 'BLUMENAU')",
           "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CAUSAAFASTHOMOLOGNET) VALUES (1, 'Sem justa "
           "causa', 'SJ2')",
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (1, 'Empregado', "
           "'01')",
           "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Auxiliar', '411010')",
           "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORSEMANAL, CARGAHORDIARIA) VALUES (1, '44', "
           "2640, 480)",
           "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL, CODIGOSINDMTE) VALUES (5, 'S', "
           "'11222333000181', '12345678901')",
           "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, MESDATABASE, MESESMEDIAVALVAR, "
           "MAIORESMEDIAVALVAR, TIPOMEDIAVALVAR) VALUES (5, DATE '2020-01-01', DATE '2020-01-01', 5, 6, 3, "
           "1)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOEVENTOHOMOLOGNET, TIPOEVENTO) "
           "VALUES "
           "(5002, 'Salário', '01.01.01.01', 1, 1)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOEVENTOHOMOLOGNET, TIPOEVENTO) "
           "VALUES "
           "(120, 'Periculosidade', '01.01.05.01', 14, 1)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOEVENTOHOMOLOGNET, TIPOEVENTO) "
           "VALUES "
           "(130, 'Comissões', '01.01.06.01', 3, 1)",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, "
           "CODIGOTIPOLOGR, "
           "ENDERESTAB, NUMENDERESTAB, CEPENDERESTAB, BAIRROENDERESTAB, SIGLAESTADO, CODIGOMUNIC, "
           "CODIGOATIVFEDERAL) "
           "VALUES (1, 1, 'Matriz', 2, '12345678000195', 1, 'A', '1', '89010100', 'CENTRO', 'SC', 8047, "
           "'1091101')",
           "INSERT INTO ESTABSIND (CODIGOEMPRESA, CODIGOESTAB, CODIGOSIND) VALUES (1, 1, 5)",
       })
    ExecutarSQLDireto(sql);
  // Codes run from 1 to 12 going back in time: m = 0 gives period 1 in February 2024, m = 11 gives
  // period 12 in March 2023. These are the twelve months before the termination month.
  for (int m = 0; m < kMeses; ++m)
    ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
        "VALUES (1, :P, 1, :C)",
        VarArrayOf({m + 1, Variant::FromDate(IncMonth(EncodeDate(2024, 2, 1), -m))}));
  // Every inner vector holds the values of one row in the order of the placeholders :A, :B and so
  // on. The rows of hist serve seven tables, which all take a contract and a start date.
  std::vector<std::vector<Variant>> pessoas, contratos, hist, resc, fpc, ce, re;
  for (int f = 1; f <= kRescisoes; ++f) {
    // The LL suffix is needed because these eleven-digit numbers do not fit in 32 bits. For f = 1
    // they become 10000000001 and 12000000001.
    pessoas.push_back({f, "Empregado " + std::to_string(f), std::to_string(10000000000LL + f),
                       std::to_string(12000000000LL + f)});
    contratos.push_back({f, f, D(2020, 1, 1)});
    hist.push_back({f, D(2020, 1, 1)});
    // The day stays between 1 and 28, so every termination falls in March 2024, inside the range
    // that both the screen and Regua ask for: f = 27 gives the 28th, f = 28 the 1st.
    resc.push_back({f, D(2024, 3, 1 + f % 28)});
    re.push_back({f});
    for (int m = 1; m <= kMeses; ++m) {
      fpc.push_back({f, m});
      // Only event 5002 carries a base and a reference. The value runs from 100 (f = 97) to 196 (f
      // = 96), so contracts differ while each run loads the same data.
      for (int e : kEventos)
        ce.push_back({f, m, e, e == 5002 ? 25.0 : 0.0, e == 5002 ? 220.0 : 0.0, 100.0 + f % 97});
    }
  }
  ExecutarSQLLote(
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, PISFUNC, CODIGOTIPOLOGR, "
      "ENDERECO, NUMEROENDER, BAIRRO, SIGLAESTADO, CODIGOMUNIC, CEP) VALUES (:A, :B, :C, DATE "
      "'1990-01-01', :D, 1, 'B', '2', 'C', 'SC', 8047, '89010100')",
      pessoas);
  ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
      "DATAADM, CATEGORIA, FORMACALCULO) VALUES (1, :A, :B, 1, :C, 1, 1)",
      contratos);
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, :A, :B, 1)",
      hist);
  ExecutarSQLLote(
      "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :A, :B, "
      "1)",
      hist);
  ExecutarSQLLote(
      "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, :A, :B, "
      "1)",
      hist);
  ExecutarSQLLote(
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
      "VALUES (1, :A, :B, 1, 1, 5500)",
      hist);
  ExecutarSQLLote(
      "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES "
      "(1, :A, :B, 5)",
      hist);
  ExecutarSQLLote(
      "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, "
      "SIGLAESTADOCTPS) VALUES (1, :A, :B, '1234', '1', 'SC')",
      hist);
  ExecutarSQLLote(
      "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, "
      "DIASFALTAS) VALUES (1, :A, :B, DATE '2020-12-31', 1, 0)",
      hist);
  // :B appears twice, so one date from the row serves as both the termination and the payment
  // date.
  ExecutarSQLLote(
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
      "TIPORESCISAO, CODIGOCAUSA, DIASAVINDEN, DIASTRAB, REMUNRESC, TIPOCONTRHOMOLOGNET) VALUES "
      "(1, :A, 1, :B, :B, 1, 1, 30, 15, 1000, 1)",
      resc);
  // The value agrees with its parts, 25 x 100 = 2500, and COMPLEMENTAR 1 ties the row to the
  // termination inserted above.
  ExecutarSQLLote(
      "INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO) VALUES (1, :A, 1, 5002, 25, 100, 2500)",
      re);
  ExecutarSQLLote(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :A, :B)",
      fpc);
  ExecutarSQLLote(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, :A, :B, :C, :D, :E, :F)",
      ce);
  t.Commit();
  // PostgreSQL plans queries from table statistics, which a fresh bulk load does not have yet.
  // Gathering them here keeps poor plans from distorting the times. A table name cannot be a bound
  // parameter, so it is joined into the text.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCPERCALCULO", "CALCULOEVENTO",
                               "RESCISAO", "RESCISAOEVENTO"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// The same rows with one SELECT per table, and the same bytes written.
std::size_t Regua(const std::map<std::string, std::string>& arquivos, const fs::path& pasta) {
  // For the rows Preencher loads this reaches 58,000: ten queries of 1,000 rows, 12,000 contract
  // periods and 36,000 calculated events.
  std::size_t linhas = 0;
  for (const char* sql :
       {"SELECT * FROM RESCISAO WHERE DATARESC BETWEEN DATE '2024-03-01' AND DATE '2024-03-31'",
        "SELECT F.*, P.* FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA",
        "SELECT * FROM FUNCLOCAL", "SELECT * FROM FUNCCARGO", "SELECT * FROM FUNCESCALA",
        "SELECT * FROM FUNCSALARIO", "SELECT * FROM FUNCSINDICATO", "SELECT * FROM FUNCCTPS",
        "SELECT * FROM PERIODOAQUIS", "SELECT * FROM RESCISAOEVENTO", "SELECT * FROM FUNCPERCALCULO",
        "SELECT C.*, E.CODIGOEVENTOHOMOLOGNET FROM CALCULOEVENTO C JOIN EVENTO E ON E.CODIGOEVENTO = "
        "C.CODIGOEVENTO"}) {
    auto ds = ExecutarSQL(sql);
    // Walks to the end so that fetching every row is part of the measured cost, not just opening
    // the query.
    for (ds->First(); !ds->Eof(); ds->Next()) ++linhas;
  }
  // The prefix keeps these copies from overwriting the screen's own files in the same folder.
  for (const auto& [nome, bytes] : arquivos)
    GravarConteudoEmArquivo((pasta / ("regua-" + nome)).string(), bytes);
  return linhas;
}

void HomologNet(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-homolognet-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const fs::path& pasta = ambiente.Pasta();
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  std::size_t arquivos = 0;
  for (auto _ : state) {
    // Empties the folder before the clock starts. Files left from an earlier round would otherwise
    // be counted as the screen's output and written again by Regua.
    for (const auto& f : fs::directory_iterator(pasta)) fs::remove(f.path());
    auto inicio = Relogio::now();
    ExecutarTelaBench("TnMoxDPGerarHomologaNet", {{"pCodigoEmpresa", "1"},
                                                  {"pDataInicial", "01/03/2024"},
                                                  {"pDataFinal", "31/03/2024"},
                                                  {"pDiretorio", pasta.string()}});
    tTela += Ms(inicio);
    // Read back between the two timings, so neither side is charged for it, and before Regua adds
    // its copies to the folder.
    std::map<std::string, std::string> gerados;
    for (const auto& f : fs::directory_iterator(pasta))
      gerados[f.path().filename().string()] = LerArquivo(f.path().string());
    arquivos = gerados.size();
    inicio = Relogio::now();
    Regua(gerados, pasta);
    tRegua += Ms(inicio);
    ++voltas;
  }
  state.counters["arquivos"] = static_cast<double>(arquivos);
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  // Both sums cover the same rounds, so their ratio equals the ratio of the averages.
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

void BM_HomologNetFirebird(benchmark::State& state) { HomologNet(state, TTipoCon::FireBird); }
void BM_HomologNetPostgreSQL(benchmark::State& state) { HomologNet(state, TTipoCon::PostgreSQL); }
// A single iteration is fixed because the library would otherwise choose the count itself. Its own
// time column covers the whole loop body, including cleanup and yardstick, so the counters are the
// figures to compare.
BENCHMARK(BM_HomologNetFirebird)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HomologNetPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Defines main, so it must stay outside the unnamed namespace.
BENCHMARK_MAIN();
