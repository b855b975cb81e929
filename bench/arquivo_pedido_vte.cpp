// The VTE Fortaleza transport-voucher order screen end to end for 10,000
// employees with a month of calculated daily quantities (22 days, one line
// each, half on a daily and half on a monthly scale): created by name, its
// panel filled, the quantities read and grouped and the file of 47-character
// lines written, against a yardstick that reads the same quantity, scale,
// line and card rows with one SELECT per table and writes the same lines
// with the plain 8-bit stream. On embedded Firebird and, when FOLHA_PG names
// a server, on PostgreSQL. Reported: both times and their ratio (aim: at
// most 3). With FOLHA_BENCH_DESPEJO naming a file prefix, the lines written
// go to "<prefix>.pedido.<database>".
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/DespejoDados.h"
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
constexpr int kDias = 22;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preencher() {
  TTransacao t;
  for (const char* sql : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
           "INSERT INTO LINHATRANSP (CODIGOLINHAVT, DESCRLINHAVT) VALUES (1, 'Linha 1')",
           "INSERT INTO LINHATRANSP (CODIGOLINHAVT, DESCRLINHAVT) VALUES (2, 'Linha 2')",
           "INSERT INTO ESCALAVT (CODIGOESCVT, DESCRESCVT) VALUES (1, 'Mensal')",
           "INSERT INTO ESCALAVT (CODIGOESCVT, DESCRESCVT) VALUES (2, 'Diaria')",
           "INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL) VALUES (1, 1, 2, 2)",
           "INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL) VALUES (2, 2, 1, 2)",
       })
    ExecutarSQLDireto(sql);
  std::vector<std::vector<Variant>> pessoas, contratos, locais, qtde, det;
  for (int f = 1; f <= kFuncionarios; ++f) {
    const int escala = 1 + f % 2;
    pessoas.push_back({f, "Empregado " + std::to_string(f)});
    contratos.push_back({f, f, "CARTAO" + std::to_string(f)});
    locais.push_back({f});
    qtde.push_back({f, escala, f % 7 == 0 ? 5.0 : 0.0});
    for (int d = 1; d <= kDias; ++d)
      det.push_back({f, escala, escala, Variant::FromDate(EncodeDate(2025, 3, d)), 3.60 + f % 3});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:A, :B)", pessoas);
  ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "NUMEROCARTAOVT) VALUES (1, :A, :B, 1, DATE '2020-01-01', :C)",
      contratos);
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
      "(1, :A, DATE '2020-01-01', 1, '01')",
      locais);
  ExecutarSQLLote(
      "INSERT INTO QTDEVTRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, DATAINICIAL, DATAFINAL, "
      "SALDOCARTAO) VALUES (1, :A, DATE '2025-03-01', :B, DATE '2025-03-01', DATE '2025-03-31', :C)",
      qtde);
  ExecutarSQLLote(
      "INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, DATA, "
      "QTDEPASSE, VALORPASSE) VALUES (1, :A, DATE '2025-03-01', :B, :C, :D, 2, :E)",
      det);
  t.Commit();
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "QTDEVTRANSP", "QTDEVTRANSPDET"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// The same rows with one SELECT per table, and the same lines written.
std::size_t Regua(const std::vector<std::string>& linhas, const fs::path& pasta) {
  std::size_t lidas = 0;
  for (const char* sql :
       {"SELECT * FROM QTDEVTRANSPDET WHERE DATA BETWEEN DATE '2025-03-01' AND DATE '2025-03-31'",
        "SELECT * FROM QTDEVTRANSP", "SELECT * FROM ESCALAVTDET", "SELECT * FROM LINHATRANSP",
        "SELECT * FROM FUNCCONTRATO", "SELECT * FROM FUNCPESSOA", "SELECT * FROM FUNCLOCAL"}) {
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

void PedidoVte(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-pedidovte-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const fs::path& pasta = ambiente.Pasta();
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  std::size_t linhas = 0;
  for (auto _ : state) {
    for (const auto& f : fs::directory_iterator(pasta)) fs::remove(f.path());
    auto inicio = Relogio::now();
    ExecutarTelaBench("TnmoxDPExportPedidoVtFortaleza", {{"pDataInicial", "01/03/2025"},
                                                         {"pDataFinal", "31/03/2025"},
                                                         {"pDataPedido", "02/04/2025"},
                                                         {"pCodigoClienteInterno", "123"},
                                                         {"pCodigoEmp", "1"},
                                                         {"pDiretorio", pasta.string()}});
    tTela += Ms(inicio);
    const auto gerado =
        Linhas(LerArquivo((pasta / "PedidoVlFortaleza_Admissao_entre_01032025_E_31032025.alp").string()));
    linhas = gerado.size();
    // With FOLHA_BENCH_DESPEJO, the file's lines, to compare two builds.
    bench_demo::TDespejoDados despejo(tipo == TTipoCon::FireBird ? "pedido.firebird" : "pedido.postgresql");
    for (const std::string& l : gerado) despejo.Linha(l);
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

void BM_PedidoVteFirebird(benchmark::State& state) { PedidoVte(state, TTipoCon::FireBird); }
void BM_PedidoVtePostgreSQL(benchmark::State& state) { PedidoVte(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_PedidoVteFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PedidoVtePostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
