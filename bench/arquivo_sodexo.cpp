// The Sodexo benefit-card order screen end to end for 10,000 employees with
// four benefits each (types 1, 3, 4 and 5) in March 2025: created by name,
// its panel filled, the benefit entries read and grouped and the file of
// 629-character lines written, against a yardstick that reads the same
// benefit, employee and establishment rows with one SELECT per table and
// writes the same lines with the plain 8-bit stream. On embedded Firebird
// and, when FOLHA_PG names a server, on PostgreSQL. Reported: both times and
// their ratio (aim: at most 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"

using namespace pl;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

constexpr int kFuncionarios = 10000;
const int kTipos[] = {1, 3, 4, 5};

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preencher() {
  TTransacao t;
  for (const char* sql : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
           "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'RUA')",
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 1, 'SAO PAULO')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, CODIGOTIPOLOGR, "
           "ENDERESTAB, "
           "NUMENDERESTAB, SIGLAESTADO, CODIGOMUNIC, CEPENDERESTAB) VALUES (1, 1, 'Matriz', "
           "'12345678000190', 1, "
           "'Flores', '1', 'SP', 1, '01234567')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, CODIGOTIPOLOGR, "
           "ENDERESTAB, "
           "SIGLAESTADO, CODIGOMUNIC, CEPENDERESTAB) VALUES (1, 2, 'Filial', '12345678000271', 1, 'Outra', "
           "'SP', "
           "1, '01234567')",
           "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, CODIGOTIPOLOGR, ENDERECOCONT, NUMENDERCONT, "
           "CEPENDERCONT, "
           "SIGLAESTADO, CODIGOMUNIC) VALUES (7, 'Contador', 1, 'Brasil', 5, '04567890', 'SP', 1)",
           "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 1, "
           "'01', "
           "'Adm')",
           "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 2, "
           "'02', "
           "'Prod')",
       })
    ExecutarSQLDireto(sql);
  std::vector<std::vector<Variant>> pessoas, contratos, locais, qtde, det;
  for (int f = 1; f <= kFuncionarios; ++f) {
    pessoas.push_back({f, "Empregado " + std::to_string(f), std::to_string(10000000000LL + f),
                       f % 2 ? "1" : "2", "Apelido " + std::to_string(f)});
    contratos.push_back({f, f});
    locais.push_back({f, 1 + f % 2, f % 2 ? "02" : "01"});
    qtde.push_back({f});
    for (int t : kTipos) det.push_back({f, t, 1 + t % 2, 10.0 + f % 97 + t / 100.0});
  }
  ExecutarSQLLote(
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, APELIDOFUNC) VALUES (:A, "
      ":B, "
      ":C, DATE '1990-01-01', :D, :E)",
      pessoas);
  ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES (1, :A, :B, 1, DATE '2020-01-01')",
      contratos);
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
      "(1, "
      ":A, DATE '2020-01-01', :B, :C)",
      locais);
  ExecutarSQLLote(
      "INSERT INTO BENEFICIOQTDE (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCALABENEFICIO, "
      "SALDOCARTAO) "
      "VALUES (1, :A, DATE '2025-03-01', 1, 0)",
      qtde);
  ExecutarSQLLote(
      "INSERT INTO BENEFICIOQTDEDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOOUTEMP, TIPOBENEFICIO, "
      "DATABENEFICIO, QTDEBENEFICIO, VALORBENEFICIO) VALUES (1, :A, DATE '2025-03-01', 10, :B, DATE "
      "'2025-03-03', :C, :D)",
      det);
  t.Commit();
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela :
         {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "BENEFICIOQTDE", "BENEFICIOQTDEDET"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// The same rows with one SELECT per table, and the same lines written.
std::size_t Regua(const std::vector<std::string>& linhas, const fs::path& pasta) {
  std::size_t lidas = 0;
  for (const char* sql :
       {"SELECT * FROM BENEFICIOQTDEDET WHERE DATABENEFICIO BETWEEN DATE '2025-03-01' AND DATE '2025-03-31'",
        "SELECT * FROM BENEFICIOQTDE", "SELECT * FROM FUNCCONTRATO", "SELECT * FROM FUNCPESSOA",
        "SELECT * FROM FUNCLOCAL", "SELECT * FROM ORGANOGRAMA", "SELECT * FROM ESTAB",
        "SELECT * FROM CONTADOR"}) {
    auto ds = ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) ++lidas;
  }
  TnFileStreamNotUnicode f((pasta / "regua.txt").string(), fmCreate);
  for (const std::string& l : linhas) f.Write(l + "\r\n");
  f.Close();
  return lidas;
}

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < texto.size()) {
    std::size_t fim = texto.find("\r\n", i);
    if (fim == std::string::npos) fim = texto.size();
    r.push_back(texto.substr(i, fim - i));
    i = fim + 2;
  }
  return r;
}

void Sodexo(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-sodexo-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const fs::path& pasta = ambiente.Pasta();
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  std::size_t linhas = 0;
  for (auto _ : state) {
    for (const auto& f : fs::directory_iterator(pasta)) fs::remove(f.path());
    auto inicio = Relogio::now();
    ExecutarTelaBench("TnMoxDPExportSodexo", {{"pDataInicial", "01/03/2025"},
                                              {"pDataFinal", "31/03/2025"},
                                              {"pDataPedido", "02/04/2025"},
                                              {"pDataCredito", "05/04/2025"},
                                              {"pCodigoCliente", "123"},
                                              {"pCodDepto", "45"},
                                              {"pDescrDepto", "Financeiro"},
                                              {"pNumPedido", "12"},
                                              {"pTipoPedido", "1"},
                                              {"pSeqArq", "3"},
                                              {"pVersaoArq", "7"},
                                              {"pCodigoEmpresa", "1"},
                                              {"pRespArq", "7"},
                                              {"pDiretorio", pasta.string()}});
    tTela += Ms(inicio);
    const auto gerado = Linhas(LerArquivo((pasta / "SDXV4_123_02042025.txt").string()));
    linhas = gerado.size();
    inicio = Relogio::now();
    Regua(gerado, pasta);
    tRegua += Ms(inicio);
    ++voltas;
  }
  state.counters["linhas"] = static_cast<double>(linhas);
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

void BM_SodexoFirebird(benchmark::State& state) { Sodexo(state, TTipoCon::FireBird); }
void BM_SodexoPostgreSQL(benchmark::State& state) { Sodexo(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_SodexoFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SodexoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
