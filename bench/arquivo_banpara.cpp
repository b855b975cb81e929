// The Banpará account-opening file end to end for 10,000 employees admitted
// in a month: created by name, its panel filled, the employees and the
// establishment account read and the 582-character lines written, against a
// yardstick that reads the same employee, person, workplace, salary,
// dependant and account rows with one SELECT per table and writes the same
// lines with the plain 8-bit stream. On embedded Firebird and, when FOLHA_PG
// names a server, on PostgreSQL. Reported: both times and their ratio (aim:
// at most 3).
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

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preencher() {
  TTransacao t;
  for (const char* sql : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')",
           "INSERT INTO ESTABAGENCIA (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, "
           "NUMEROCONTRATO) VALUES (1, 1, 37, 100, '5555', '1234')",
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('PA', 1, 'Belem')",
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (1, 'CLT', '1')",
       })
    ExecutarSQLDireto(sql);
  std::vector<std::vector<Variant>> pessoas, contratos, locais, salarios, maes;
  for (int f = 1; f <= kFuncionarios; ++f) {
    pessoas.push_back({f, "Empregado " + std::to_string(f), "111.222.333-" + std::to_string(10 + f % 90),
                       std::to_string(f % 2 + 1)});
    contratos.push_back({f, f, Variant::FromDate(EncodeDate(2024, 3, 1 + f % 28)), std::to_string(10000 + f),
                         1 + f % 6});
    locais.push_back({f});
    salarios.push_back({f, 1000.0 + f % 500});
    if (f % 2 == 0) maes.push_back({f, "Mae " + std::to_string(f)});
  }
  ExecutarSQLLote(
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, SEXO, NUMERORG, ENDERECO, BAIRRO, NUMEROENDER, "
      "SIGLAESTADO, CODIGOMUNIC, CEP, DDDFONE, NUMEROFONE, DATANASC, ESTADOCIVIL, GRAUINSTR) VALUES (:A, :B, :C, "
      ":D, '1234567', 'Rua A', 'Centro', '10', 'PA', 1, '66000-000', '91', '32221111', DATE '1990-05-10', '1', "
      "'7')",
      pessoas);
  ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA) VALUES (1, :A, :B, 1, :C, 37, 100, :D, "
      "'1', :E)",
      contratos);
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
      "(1, :A, DATE '2024-03-01', 1, '01')",
      locais);
  ExecutarSQLLote(
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES "
      "(1, :A, DATE '2024-03-01', 1, 1, :B)",
      salarios);
  ExecutarSQLLote(
      "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
      "(1, :A, 1, :B, 3, '2')",
      maes);
  t.Commit();
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCSALARIO", "DEPENDENTE"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// The same rows with one SELECT per table, and the same lines written.
std::size_t Regua(const std::vector<std::string>& linhas, const fs::path& pasta) {
  std::size_t lidas = 0;
  for (const char* sql :
       {"SELECT * FROM FUNCCONTRATO WHERE DATAADM BETWEEN DATE '2024-03-01' AND DATE '2024-03-31'",
        "SELECT * FROM FUNCPESSOA", "SELECT * FROM FUNCLOCAL", "SELECT * FROM FUNCSALARIO", "SELECT * FROM DEPENDENTE",
        "SELECT * FROM ESTABAGENCIA", "SELECT * FROM MUNICIPIO", "SELECT * FROM TIPOCONTRATO"}) {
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

void Banpara(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-banpara-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const fs::path& pasta = ambiente.Pasta();
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  std::size_t linhas = 0;
  for (auto _ : state) {
    for (const auto& f : fs::directory_iterator(pasta)) fs::remove(f.path());
    auto inicio = Relogio::now();
    ExecutarTelaBench("TnMoxDPDadosCadastraisBanpara", {{"pCodigoEmpresa", "1"},
                                                        {"pCodigoEstabAgencia", "1"},
                                                        {"pCodigoBanco", "37"},
                                                        {"pNumeroConta1", "5555"},
                                                        {"pDataIniAdm", "01/03/2024"},
                                                        {"pDataFinAdm", "31/03/2024"},
                                                        {"pDiretorio", pasta.string()}});
    tTela += Ms(inicio);
    const auto gerado = Linhas(LerArquivo((pasta / "Banpara_032024.txt").string()));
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

void BM_BanparaFirebird(benchmark::State& state) { Banpara(state, TTipoCon::FireBird); }
void BM_BanparaPostgreSQL(benchmark::State& state) { Banpara(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_BanparaFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BanparaPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
