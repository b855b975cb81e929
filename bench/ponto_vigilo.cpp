// The time-clock exchanges for 10,000 employees of one company, on embedded
// Firebird and, when FOLHA_PG names a server, on PostgreSQL:
//   - the movement import screen reading a layout-2 file of five events per
//     employee (50,000 variable events), against a yardstick that reads the
//     same file and the same contract, event and variable-event rows with
//     one SELECT per table and inserts the same 50,000 rows with one
//     prepared statement in one transaction (aim: at most 2);
//   - the employee export screen in the standard fixed-width layout, against
//     a yardstick that reads the same employee rows with one SELECT per table
//     and writes the same bytes with a plain byte stream (aim: at most 3).
// Reported: both times and their ratio. With FOLHA_BENCH_DESPEJO naming a
// file prefix, the exported file goes to "<prefix>.exportacao.<database>".
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/DespejoDados.h"
#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"

using namespace pl;

namespace {

using Relogio = std::chrono::steady_clock;

constexpr int kEmpregados = 10000;
const int kEventos[] = {101, 102, 103, 104, 105};

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

void Preencher() {
  TTransacao t;
  for (const char* sql : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (12, 'Doze')",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (12, 7, 1, "
           "DATE '2025-03-01')",
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (1, 'Mensalista')",
           "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')",
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 100, 'São Paulo')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (12, 1, 'Matriz', "
           "'12345678000199')",
           "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (12, 1, '1.1', "
           "'Produção')",
           "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (12, 40, 'Fabrica')",
           "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (31, 'Operador')",
       })
    ExecutarSQLDireto(sql);
  for (int e : kEventos)
    ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (:E, 'Horas', 1)",
                      Variant(e));
  std::vector<std::vector<Variant>> pessoas, contratos, historicos;
  for (int f = 1; f <= kEmpregados; ++f) {
    pessoas.push_back({f, "Empregado " + std::to_string(f), "Rua " + std::to_string(f % 300), "01001-000",
                       std::to_string(5550000 + f), D(1980 + f % 20, 1 + f % 12, 1 + f % 28)});
    contratos.push_back({f, f, D(2025, 2, 1 + f % 28)});
    historicos.push_back({f, D(2025, 2, 1 + f % 28)});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CODIGOTIPOLOGR, ENDERECO, CEP, SIGLAESTADO, "
                  "CODIGOMUNIC, DDDFONE, NUMEROFONE, SIGLAESTADONASC, CODIGOMUNICNASC, SEXO, DATANASC, "
                  "NACIONALIDADE) VALUES (:A, :B, 1, :C, :D, 'SP', 100, '11', :E, 'SP', 100, '1', :F, 10)",
                  pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (12, :A, :B, 1, :C)",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
                  "TIPOTRANSF, TIPOADMRAIS, TIPOADMCAGED) VALUES (12, :A, :B, 1, '1.1', 1, 2, 10)",
                  historicos);
  ExecutarSQLLote("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB) VALUES "
                  "(12, :A, :B, 40)",
                  historicos);
  ExecutarSQLLote("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES "
                  "(12, :A, :B, 2)",
                  historicos);
  ExecutarSQLLote("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES "
                  "(12, :A, :B, 31)",
                  historicos);
  t.Commit();
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCLOCALCTB", "FUNCESCALA", "FUNCCARGO"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

std::string ArquivoMovimento() {
  std::string c;
  for (int f = 1; f <= kEmpregados; ++f)
    for (int e : kEventos) c += "12;" + std::to_string(f) + ";" + std::to_string(e) + ";830;15000\r\n";
  return c;
}

// The yardstick of the movement import.
std::int64_t ImportacaoDireta(const std::string& arquivo) {
  std::istringstream in(LerArquivo(arquivo));
  TTransacao t;
  auto contratos = ExecutarSQL("SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 12");
  auto eventos = ExecutarSQL("SELECT CODIGOEVENTO, REFEREVENTO FROM EVENTO");
  auto existentes = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM EVENTOVARIAVEL "
                                "WHERE CODIGOEMPRESA = 12 AND CODIGOPERCALCULO = 7");
  std::vector<std::vector<Variant>> linhas;
  std::string l;
  int seq = 0;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    std::vector<std::string> c;
    std::stringstream s(l);
    for (std::string x; std::getline(s, x, ';');) c.push_back(x);
    if (c.size() < 5) continue;
    linhas.push_back({12, 7, std::stoi(c[1]), std::stoi(c[2]), ++seq, 510.0, 150.0, 3, Variant(), Variant(),
                      Variant(), std::string("0")});
  }
  const std::int64_t n = ExecutarSQLLote("EventoVariavelIns", linhas);
  t.Commit();
  return n;
}

void Movimento(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-vigilomov-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const std::string arquivo = (ambiente.Pasta() / "movimento.txt").string();
  GravarConteudoEmArquivo(arquivo, ArquivoMovimento());
  double tTela = 0, tDireto = 0;
  int voltas = 0;
  std::int64_t linhas = 0;
  for (auto _ : state) {
    ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
    auto inicio = Relogio::now();
    ExecutarTelaBench("TnmoxDPImportVigiloMov", {{"TipoLayout", "2"}, {"CodigoPerCalculo", "7"},
                                                 {"QuandoEncontrar", "1"}, {"NomeArq", arquivo}});
    tTela += Ms(inicio);
    linhas = ExecutarSQL("SELECT COUNT(*) FROM EVENTOVARIAVEL")->Fields(0)->AsInteger();
    ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
    inicio = Relogio::now();
    ImportacaoDireta(arquivo);
    tDireto += Ms(inicio);
    ++voltas;
  }
  state.counters["eventos"] = static_cast<double>(linhas);
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["direto_ms"] = tDireto / voltas;
  state.counters["razao"] = tDireto > 0 ? tTela / tDireto : 0;
}

// The yardstick of the standard export: the rows of each table, then the
// file's bytes through a plain stream.
void ExportacaoDireta(const std::string& bytes, const std::string& arquivo) {
  TTransacaoRO t;
  for (const char* sql : {
           "SELECT * FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 12",
           "SELECT * FROM FUNCPESSOA",
           "SELECT * FROM FUNCLOCAL WHERE CODIGOEMPRESA = 12",
           "SELECT * FROM FUNCLOCALCTB WHERE CODIGOEMPRESA = 12",
           "SELECT * FROM FUNCESCALA WHERE CODIGOEMPRESA = 12",
           "SELECT * FROM FUNCCARGO WHERE CODIGOEMPRESA = 12",
           "SELECT * FROM AFASTAMENTO WHERE CODIGOEMPRESA = 12",
       })
    ExecutarSQL(sql);
  std::ofstream out(arquivo, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Exportacao(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-vigiloexp-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const std::string pasta = ambiente.Pasta().string();
  const std::string arquivo = JuntarCaminho(pasta, "TExPonto.txt");
  double tTela = 0, tDireto = 0;
  int voltas = 0;
  std::size_t tamanho = 0;
  for (auto _ : state) {
    auto inicio = Relogio::now();
    ExecutarTelaBench("TnmoxDPExportVigilo", {{"VersaoPonto", "3"}, {"DataInicial", "01/01/2025"},
                                              {"DataFinal", "31/12/2025"}, {"Empresas", "12"}, {"PastaArq", pasta}});
    tTela += Ms(inicio);
    const std::string bytes = LerArquivo(arquivo);
    tamanho = bytes.size();
    // With FOLHA_BENCH_DESPEJO, the file written, to compare two builds.
    bench_demo::TDespejoDados(tipo == TTipoCon::FireBird ? "exportacao.firebird" : "exportacao.postgresql").Linha(bytes);
    inicio = Relogio::now();
    ExportacaoDireta(bytes, JuntarCaminho(pasta, "direto.txt"));
    tDireto += Ms(inicio);
    ++voltas;
  }
  state.counters["bytes"] = static_cast<double>(tamanho);
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["direto_ms"] = tDireto / voltas;
  state.counters["razao"] = tDireto > 0 ? tTela / tDireto : 0;
}

void BM_VigiloMovimentoFirebird(benchmark::State& s) { Movimento(s, TTipoCon::FireBird); }
void BM_VigiloMovimentoPostgreSQL(benchmark::State& s) { Movimento(s, TTipoCon::PostgreSQL); }
void BM_VigiloExportacaoPadraoFirebird(benchmark::State& s) { Exportacao(s, TTipoCon::FireBird); }
void BM_VigiloExportacaoPadraoPostgreSQL(benchmark::State& s) { Exportacao(s, TTipoCon::PostgreSQL); }
BENCHMARK(BM_VigiloMovimentoFirebird)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_VigiloMovimentoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_VigiloExportacaoPadraoFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VigiloExportacaoPadraoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
