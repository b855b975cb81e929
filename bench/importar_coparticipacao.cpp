// The co-participation import end to end for an expense file of 10,000
// lines (one holder each, a plan in force, a company share): the screen run
// as the host runs it, every line read, checked and split, all marked and
// saved in one transaction, against a yardstick that reads the same file and
// the same contract, person, dependant, plan and recorded-expense rows with
// one SELECT per table and inserts the same 10,000 expense rows and their
// master row with one prepared statement per table in one transaction. On
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
// Reported: both times and their ratio (aim: at most 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

using namespace pl;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

constexpr int kLinhas = 10000;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

std::string Cpf(int f) {
  char b[20];
  std::snprintf(b, sizeof b, "%03d.%03d.%03d-%02d", f / 1000000 % 1000, f / 1000 % 1000, f % 1000, f % 100);
  return b;
}

void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  std::vector<std::vector<Variant>> pessoas, contratos, planos;
  for (int f = 1; f <= kLinhas; ++f) {
    pessoas.push_back({f, "Empregado " + std::to_string(f), Cpf(f)});
    contratos.push_back({f, f});
    planos.push_back({f});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC) VALUES (:A, :B, :C, "
                  "DATE '1990-05-10')",
                  pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :A, :B, 1, DATE '2020-01-01')",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, "
                  "CODIGOTIPOPLANOSAUDE, PERCEMPMENSALTIT) VALUES (1, :A, 10, DATE '2024-01-01', 2, 30)",
                  planos);
  t.Commit();
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCPLANOSAUDE"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

std::string EscreverArquivo(const fs::path& pasta) {
  const std::string caminho = (pasta / "despesas.csv").string();
  std::ofstream f(caminho, std::ios::binary);
  f << "CODIGOEMPRESA;NOMEFUNC;CPFFUNC;CODIGOOUTEMP;DATAINICIAL;NOMEDEPENDENTE;CPFDEPENDENTE;VALOREMPRESA;VALOR;"
       "DESCRICAO\r\n";
  for (int l = 1; l <= kLinhas; ++l)
    f << "1;;" << Cpf(l) << ";10;01/01/2024;;;0;" << (100 + l % 50) << ",00;Consulta\r\n";
  return caminho;
}

void Limpar() {
  TTransacao t;
  ExecutarSQLDireto("DELETE FROM FUNCPLANOSAUDEDESPESA");
  ExecutarSQLDireto("DELETE FROM FUNCPLANOSAUDEDESPESAMASTER");
  t.Commit();
}

// The same file and rows read with one SELECT per table, and the same rows inserted.
void Regua(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  const std::string texto{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  std::size_t lidas = 0;
  for (const char* sql : {"SELECT * FROM FUNCCONTRATO", "SELECT * FROM FUNCPESSOA", "SELECT * FROM DEPENDENTE",
                          "SELECT * FROM FUNCPLANOSAUDE", "SELECT * FROM FUNCPLANOSAUDEDEPEND",
                          "SELECT * FROM FUNCPLANOSAUDEDESPESA"}) {
    auto ds = ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) ++lidas;
  }
  std::vector<std::vector<Variant>> linhas;
  for (int l = 1; l <= kLinhas; ++l) linhas.push_back({l, 0.3 * (100 + l % 50), 0.7 * (100 + l % 50)});
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO FUNCPLANOSAUDEDESPESAMASTER (CODIGOEMPRESA, CODIGOOUTEMP, COMPET) VALUES (1, 10, "
                    "DATE '2025-03-01')");
  ExecutarSQLLote("INSERT INTO FUNCPLANOSAUDEDESPESA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, COMPET, "
                  "DATAINICIAL, SEQ, DATA, CODIGODEPEND, TIPODESPESA, VALORBENFEMP, VALOR, DESCRICAO) VALUES (1, :A, "
                  "10, DATE '2025-03-01', DATE '2024-01-01', 1, DATE '2025-03-01', NULL, 2, :B, :C, 'Consulta')",
                  linhas);
  t.Commit();
  benchmark::DoNotOptimize(lidas + texto.size());
}

void Importar(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-copart-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const std::string arquivo = EscreverArquivo(ambiente.Pasta());
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  long long gravadas = 0;
  for (auto _ : state) {
    Limpar();
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPImportarLeiauteCoparticipacaoMedica";
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pCompet", "03/2025"},          {"pFormatoArquivo", "1"},
                 {"pTipoDespesa", "2"},   {"pAcaoRegistroExistente", "1"}, {"pArquivo", arquivo}};
    p.Botoes = {"Marcar Todas as Despesas", "Salvar"};
    auto inicio = Relogio::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    tTela += Ms(inicio);
    if (r.Codigo != csConcluido) state.SkipWithError(r.Mensagem.c_str());
    gravadas = ExecutarSQL("SELECT COUNT(*) AS N FROM FUNCPLANOSAUDEDESPESA")->FieldByName("N")->AsInteger();
    Limpar();
    inicio = Relogio::now();
    Regua(arquivo);
    tRegua += Ms(inicio);
    ++voltas;
  }
  state.counters["gravadas"] = static_cast<double>(gravadas);
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

void BM_ImportarCoparticipacaoFirebird(benchmark::State& state) { Importar(state, TTipoCon::FireBird); }
void BM_ImportarCoparticipacaoPostgreSQL(benchmark::State& state) { Importar(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_ImportarCoparticipacaoFirebird)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImportarCoparticipacaoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
