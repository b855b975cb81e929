// The payroll cost statement ("Demonstrativos Gerenciais") of twelve months
// for a company of 10,000 employees with a 50-line cost layout (10 synthetic
// lines, 40 analytic lines of events and social security), run through the
// screen, against a yardstick in the same run that reads the same rows the
// loader's queries read with one SELECT per table into plain datasets; both
// times and their ratio are reported, on embedded Firebird and, when FOLHA_PG
// names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/DespejoDados.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"

namespace {

using namespace pl;

// Number of employees, read once before main starts. FOLHA_BENCH_TRABALHADORES=500 gives 500; when
// it is unset, zero, negative or not a number (atoi returns 0 for "abc") the size stays at 10,000.
const int kTrabalhadores = [] {
  const char* n = std::getenv("FOLHA_BENCH_TRABALHADORES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}();

// Results of one database: both times in milliseconds and the number of rows the yardstick read.
struct TTempos {
  double tela = 0, regua = 0;
  int linhas = 0;
};
// Written by Demonstrativo and read by main once the benchmarks are over. Entries are created
// inside the measuring loop only, so a database that was skipped has none and gets no summary
// line.
std::map<TTipoCon, TTempos> tempos;

// Fills the database in one explicit transaction on the given connection, which is passed to each
// statement so that they all belong to it. Company 1, establishment 1, unit '01' and layout 1 are
// repeated as literals further down and in the screen's values, and have to be changed together.
void Preencher(TnDMConexao& con) {
  con.StartTransaction(1);
  for (const char* s : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
           "'12345678000195')",
           "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 1, '01', 'Adm')",
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '01')",
           "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO) VALUES (1, DATE '2000-01-01', 'Salário')",
           "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO) VALUES (2, DATE '2000-01-01', 'Horas extras')",
           "INSERT INTO CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, DESCRCENTROCUSTO) VALUES (1, 1, 'Vendas')",
           "INSERT INTO CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, DESCRCENTROCUSTO) VALUES (1, 2, 'Fábrica')",
           "INSERT INTO LAYOUTCUSTOINDFOLHA (CODIGOLAYOUTCUSTOINDFOLHA, DESCRICAO) VALUES (1, 'Custos')",
       })
    ExecutarSQLDireto(s, Variant(), &con);
  // The period code equals the month number: March 2024 is period 3 with competence 2024-03-01.
  // The payroll and event rows below rely on this when they store m as their period.
  for (int m = 1; m <= 12; ++m)
    ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
                      "(1, :P, 1, :C)",
                      Variant{m, Variant::FromDate(EncodeDate(2024, m, 1))}, &con);
  // Ten synthetic lines 01..10, each with four analytic lines: three of an
  // event, one of the employer INSS.
  int codigo = 0;
  // codigo numbers synthetic and analytic lines in one sequence: the first synthetic line is 1 and
  // its analytic lines are 2 to 5, the second is 6 with 7 to 10, and so on up to 50.
  for (int s = 1; s <= 10; ++s) {
    char cs[8];
    // Two digits keep the text order equal to the numeric one: "02" sorts before "10", which "2"
    // would not.
    std::snprintf(cs, sizeof cs, "%02d", s);
    ExecutarSQLDireto("INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, "
                      "DESCRICAOLAYOUT, CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, :C, 'S', :N, 1, "
                      "1, 1)",
                      Variant{++codigo, std::string(cs)}, &con);
    for (int a = 1; a <= 4; ++a) {
      // The child's classification extends its parent's: line "03" has children "03.01" to
      // "03.04". The fixed ".0" suits a single digit, so more than nine children would need
      // another format.
      const std::string classif = std::string(cs) + ".0" + std::to_string(a);
      ExecutarSQLDireto("INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, "
                        "DESCRICAOLAYOUT, CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, :C, 'A', :N, "
                        "2, 1, 1)",
                        Variant{++codigo, classif}, &con);
      // codigo is not advanced here, so the detail belongs to the analytic line just inserted. For
      // a from 1 to 4 the type is 1, 1, 1, 7 and the event 1, 2, 1, 1; the fourth line, the one
      // for the employer INSS, still carries event code 1.
      ExecutarSQLDireto("INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, "
                        "TIPO, CODIGOEVENTO, TIPOPREVIDSOCIAL, TIPOACAO) VALUES (1, :C, 1, :T, :E, 1, 1)",
                        Variant{codigo, a == 4 ? 7 : 1, a == 2 ? 2 : 1}, &con);
    }
  }
  // Rows are collected in memory and sent with one batch per table, as single inserts would make
  // the fill far longer. With 10,000 employees there are 120,000 payroll rows and 240,000 event
  // rows.
  std::vector<std::vector<Variant>> pessoa, contrato, local, folha, evento, imposto;
  for (int c = 1; c <= kTrabalhadores; ++c) {
    // The offset gives distinct eleven-digit numbers, 10000000001 for the first employee. The LL
    // suffix states the 64-bit type, as the value does not fit in 32 bits.
    pessoa.push_back({c, std::to_string(10000000000LL + c), "Trabalhador " + std::to_string(c)});
    contrato.push_back({c, c});
    local.push_back({c});
    for (int m = 1; m <= 12; ++m) {
      folha.push_back({c, m});
      // Two events a month for each employee: 3,000 under event 1 and 150 under event 2, the codes
      // used by the layout details.
      evento.push_back({c, m, 1, 3000.0});
      evento.push_back({c, m, 2, 150.0});
      imposto.push_back({c, m, c % 2 + 1, 600.0});
    }
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, CPFFUNC, NOMEFUNC) VALUES (:P, :C, :N)", pessoa, &con);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :F, :P, 1, DATE '2020-01-01')",
                  contrato, &con);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
                  "VALUES (1, :F, DATE '2020-01-01', 1, '01')",
                  local, &con);
  ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES "
                  "(1, :F, :P, DATE '2020-01-01')",
                  folha, &con);
  ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                  "VALOREVENTO) VALUES (1, :F, :P, :E, :V)",
                  evento, &con);
  ExecutarSQLLote("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
                  "CODIGOCENTROCUSTO, CODIGOOUTEMP, CLASSIFORGAN, COMPROCESSO, INSSPARTEEMP) VALUES (1, :P, :F, 1, 1, "
                  ":C, 0, '01', '1', :V)",
                  imposto, &con);
  con.Commit(1);
  // Statistics of every table the loader reads, the empty ones too: without
  // them PostgreSQL takes the empty apportionment and grouping tables for
  // full ones, and the estimate of the events' query makes it compile the
  // query (JIT) for seconds.
  if (con.PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* t : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCPERCALCULO", "CALCULOEVENTO", "IMPOSTOCALCULO",
                          "PERIODOCALCULO", "EMPRESA", "ESTAB", "ORGANOGRAMA", "EVENTO", "CENTROCUSTO", "CALCULORATEIO",
                          "FUNCRATEIO", "FUNCLOCALCTB", "LOCALCONTABIL", "GRUPOTIPOCONTRATO", "GRUPOTIPOCONTRATODET",
                          "PROVISAO13", "PROVISAO13RAT", "PROVISAOFERIASEMDIAS", "PROVISAOFERIASEMDIASRATEIO",
                          "PERIODOAQUIS", "LAYOUTCUSTOINDFOLHA", "CFGLAYOUTCUSTOIND", "CFGLAYOUTCUSTOINDDET"})
      ExecutarSQLDireto(std::string("ANALYZE ") + t, Variant(), &con);
}

// With FOLHA_BENCH_LINHAS=<prefix>: the screen run again as the host runs
// it, at the benchmark's levels and down to the employees, and every row of
// its result datasets written, in their order, to <prefix>.<database>, to
// compare two versions.
void GravarLinhas(TTipoCon tipo, const std::vector<std::pair<std::string, std::string>>& valores) {
  // Unset or empty means no dump, so an ordinary run leaves here at once.
  const char* prefixo = std::getenv("FOLHA_BENCH_LINHAS");
  if (!prefixo || !*prefixo) return;
  // The suffix keeps the two databases from overwriting each other's file. An existing file is
  // replaced, and binary mode leaves line ends untouched, so files can be compared byte by byte.
  std::ofstream f(std::string(prefixo) + (tipo == TTipoCon::PostgreSQL ? ".postgresql" : ".firebird"),
                  std::ios::binary);
  // The empty string stands for the levels already in valores; the second pass replaces them with
  // a list that adds level 6.
  for (const char* agrupador : {"", "1;2;3;4;5;6"}) {
    // The screen is created under an instance name of its own, and the same name is used to
    // destroy it at the end of the pass, so the second pass starts from a new screen.
    auto* tela = dynamic_cast<TnDMDovodOroza*>(CriarDM("TnmoxDPConsultaCustoIndFolha", nullptr, "BenchCustoInd"));
    tela->CriarForm();
    tela->SetExecucaoHost(false);
    // Just pAgrupador is replaced, and only when the pass brings its own list; the other values go
    // in as the measured run had them.
    for (const auto& [k, v] : valores) tela->Item(k).SetAsString(k == "pAgrupador" && *agrupador ? agrupador : v);
    tela->Executar();
    for (const char* nome : {"Cds1", "Bandas1"}) {
      TnClientDataSet* ds = tela->npqDovodOroza->PegarDataSet(nome);
      // A dataset the screen does not have is left out of the file without an error.
      if (!ds) continue;
      bench_demo::EscreverLinhas(f, nome, *ds);
    }
    DestruirDM("TnmoxDPConsultaCustoIndFolha", "BenchCustoInd");
  }
}

// The yardstick: plain reads without joins, limited to company 1 where the statement filters by
// company, returning the total number of rows. It also queries tables that Preencher leaves alone,
// such as CALCULORATEIO and FUNCRATEIO, which then cost a statement but add no rows.
int Regua(TnDMConexao& con) {
  int lidos = 0;
  for (const char* s : {
           "SELECT * FROM EMPRESA", "SELECT * FROM ESTAB WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1", "SELECT * FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1", "SELECT * FROM FUNCPESSOA",
           "SELECT * FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1", "SELECT * FROM FUNCLOCALCTB WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM LOCALCONTABIL WHERE CODIGOEMPRESA = 1", "SELECT * FROM ORGANOGRAMA WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM CENTROCUSTO WHERE CODIGOEMPRESA = 1", "SELECT * FROM CALCULORATEIO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM FUNCRATEIO WHERE CODIGOEMPRESA = 1", "SELECT * FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM EVENTO", "SELECT * FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM PROVISAO13 WHERE CODIGOEMPRESA = 1", "SELECT * FROM PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM PROVISAOFERIAS WHERE CODIGOEMPRESA = 1", "SELECT * FROM GRUPOTIPOCONTRATO",
           "SELECT * FROM GRUPOTIPOCONTRATODET", "SELECT * FROM LAYOUTCUSTOINDFOLHA", "SELECT * FROM CFGLAYOUTCUSTOIND",
           "SELECT * FROM CFGLAYOUTCUSTOINDDET",
       }) {
    auto ds = ExecutarSQL(s, Variant(), true, false, -1, {}, &con);
    lidos += ds->RecordCount();
  }
  return lidos;
}

// Prepares one database and measures the screen and then the yardstick on it. The setup goes from
// database to plugin to output folder to data, all before the loop, so none of it is timed; what
// was set up is undone after the loop.
void Demonstrativo(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  // A copy, taken before the folder is changed; it is what the end of the function puts back.
  // Taken later, it would keep pointing to the folder that is removed there.
  const TnConfigSaida saida = ConfigSaida();
  // The process number separates runs going on at the same time. The two databases of one process
  // use the same folder name in turn, as it is removed at the end of each.
  const auto pasta = std::filesystem::temp_directory_path() / ("bench-custoind-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  ConfigSaida().Pasta = pasta.string();
  Preencher(con);
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnmoxDPConsultaCustoIndFolha";
    p.ConferirSelecao = false;
    // These match what Preencher wrote: layout 1, company 1 and the twelve periods of 2024.
    p.Valores = {{"pCodigoLayout", "1"},       {"pCompetInicial", "01/2024"}, {"pCompetFinal", "12/2024"},
                 {"pAgrupador", "1;2;3;4;5"}, {"pImprimirPerc", "0"},        {"pCodigoEmpresa", "1"}};
    const auto t0 = std::chrono::steady_clock::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    const auto t1 = std::chrono::steady_clock::now();
    // Marks the benchmark as failed with the screen's own message. The rest of the turn still
    // runs, so times are stored even then.
    if (r.Codigo != csConcluido) state.SkipWithError(r.Mensagem.c_str());
    tempos[tipo].tela = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const auto t2 = std::chrono::steady_clock::now();
    tempos[tipo].linhas = Regua(con);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
    state.counters["tela_ms"] = tempos[tipo].tela;
    state.counters["regua_ms"] = tempos[tipo].regua;
    state.counters["razao"] = tempos[tipo].regua > 0 ? tempos[tipo].tela / tempos[tipo].regua : 0;
    // Comes after both measurements, so the dump does not enter the counters, though the library's
    // own time for the iteration includes it.
    GravarLinhas(tipo, p.Valores);
  }
  ConfigSaida() = saida;
  // With an error code the removal does not throw; a folder that cannot be deleted is simply left
  // behind.
  std::error_code ec;
  std::filesystem::remove_all(pasta, ec);
  FecharConexao();
  // Unloaded last, once the screens have run and the connection is closed. A null handle is
  // skipped.
  if (modulo) DescarregarPlugin(modulo);
}

}  // namespace

// The capture passes the connection type as an extra argument and names the runs
// Demonstrativo/Firebird and Demonstrativo/PostgreSQL. One iteration is enough, as tempos keeps
// the figures of the last one.
BENCHMARK_CAPTURE(Demonstrativo, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Demonstrativo, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

// Written out instead of BENCHMARK_MAIN so that the summary can be printed after the library has
// finished its report.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // One line per measured database, in the order of the enum's values. A yardstick time of zero
  // prints a ratio of 0 instead of dividing by it.
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d trabalhadores, %d linhas lidas pela régua, tela %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kTrabalhadores, t.linhas, t.tela, t.regua,
                t.regua > 0 ? t.tela / t.regua : 0.0);
  return 0;
}
