// The summarized calculation statement ("Demonstrativo Resumido do Cálculo")
// of one monthly period of a company of 10,000 employees (six stored events
// and a tax record each) and 100 providers paid in the competence, run
// through the screen, against a yardstick in the same run that reads the rows
// its companies, employees and providers statements read with one SELECT per
// table into plain datasets; both times and their ratio are reported, on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>
#include <unistd.h>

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

// Read once, before main starts. Text that is not a number, zero and negative values all fall back
// to 10000: "500" gives 500, while "abc" becomes 0 in atoi and so gives 10000.
const int kTrabalhadores = [] {
  const char* n = std::getenv("FOLHA_BENCH_TRABALHADORES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}();
const int kPrestadores = 100;

// Result of one database. The times are in milliseconds, and linhas counts the rows read by the
// yardstick, not those shown by the screen.
struct TTempos {
  double tela = 0, regua = 0;
  int linhas = 0;
};
// Filled by Resumido and printed by main once the benchmarks are over. A database that was skipped
// gets no entry and so no line in the summary.
std::map<TTipoCon, TTempos> tempos;

// Loads everything through the connection it is given, inside one transaction whose number, 1,
// must be the same in StartTransaction and Commit. Single look-up rows come first, then the
// batches that refer to their codes.
void Preencher(TnDMConexao& con) {
  con.StartTransaction(1);
  // The event codes here are the ones repeated in the evento rows below, and services 1 and 9050
  // the ones in serv; adding a code there needs its look-up row here.
  for (const char* s : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
           "'12345678000195')",
           "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 1, '01', 'Adm')",
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '01')",
           "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Folha Mensal')",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
           "DATAFINALFOLHA) VALUES (1, 1, 1, DATE '2025-06-01', DATE '2025-06-01', DATE '2025-06-30')",
           "INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND) VALUES (DATE '2025-05-01', 189.59)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO) VALUES (1, 'Salário', "
           "'01.01.01.01', 1)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO) VALUES (300, 'INSS', '98.02.01', 2)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO) VALUES (301, 'IRRF', '98.03.01', 2)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO) VALUES (302, 'FGTS', '98.01.01', 4)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO) VALUES (5021, 'Proventos', "
           "'99.02.01.02.015', 4)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO) VALUES (5023, 'Descontos', "
           "'99.02.01.02.017', 4)",
           "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (1, 1)",
           "INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO, TIPOEVENTO) VALUES (1, 'Serviço', 1)",
           "INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO, TIPOEVENTO) VALUES (9050, 'INSS', 3)",
       })
    ExecutarSQLDireto(s, Variant(), &con);
  std::vector<std::vector<Variant>> pessoa, contrato, historico, salario, folha, evento, imposto, terc, pgto, serv;
  for (int c = 1; c <= kTrabalhadores; ++c) {
    pessoa.push_back({c, "Trabalhador " + std::to_string(c)});
    contrato.push_back({c, c});
    // Only the contract number varies, so the same vector serves both FUNCLOCAL and FUNCCARGO; the
    // dates and codes are literals in those statements.
    historico.push_back({c});
    salario.push_back({c, 3000.0});
    folha.push_back({c});
    // The amounts agree with each other: event 5021 repeats the 3000.00 salary, and 5023 is the
    // sum of events 300 and 301, 270.00 + 95.50 = 365.50. Change them together. Six rows per
    // employee make 60,000 at the default size.
    for (const auto& [e, v] : std::vector<std::pair<int, double>>{
             {1, 3000.0}, {300, 270.0}, {301, 95.5}, {302, 240.0}, {5021, 3000.0}, {5023, 365.5}})
      evento.push_back({c, e, v});
    imposto.push_back({c, 3000.0, 600.0});
  }
  for (int t = 1; t <= kPrestadores; ++t) {
    terc.push_back({t, "Prestador " + std::to_string(t)});
    pgto.push_back({t, 1500.0});
    serv.push_back({t, 1, 1500.0});
    // Second service row of the same payment, so each provider has two: 1500.00 under service 1
    // and 165.00, which is 11% of it, under 9050.
    serv.push_back({t, 9050, 165.0});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoa, &con);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
                  "CATEGESOCIAL) VALUES (1, :F, :P, 1, DATE '2020-01-01', 101)",
                  contrato, &con);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
                  "VALUES (1, :F, DATE '2020-01-01', 1, '01')",
                  historico, &con);
  ExecutarSQLLote("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES "
                  "(1, :F, DATE '2020-01-01', 1)",
                  historico, &con);
  ExecutarSQLLote("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
                  "VALUES (1, :F, DATE '2020-01-01', 1, 1, :V)",
                  salario, &con);
  // The three dates equal the DATAINICIAL and DATATRANSF values given to FUNCCARGO, FUNCSALARIO
  // and FUNCLOCAL above, so the period's record matches an existing row in each history. Changing
  // a date in one place requires the other.
  ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, "
                  "DATASALARIO, DATALOCAL) VALUES (1, :F, 1, DATE '2020-01-01', DATE '2020-01-01', DATE '2020-01-01')",
                  folha, &con);
  ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                  "VALOREVENTO) VALUES (1, :F, 1, :E, :V)",
                  evento, &con);
  // A row has three values for four placeholders: :B appears twice and takes the same 3000.00 for
  // both bases, leaving 600.00 for :V.
  ExecutarSQLLote("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
                  "COMPROCESSO, BASEINSSFUNC, BASEINSSEMP, INSSPARTEEMP) VALUES (1, 1, :F, 1, 1, '1', :B, :B, :V)",
                  imposto, &con);
  ExecutarSQLLote("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (:T, :N)", terc, &con);
  ExecutarSQLLote("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, "
                  "VALORORIGEMGPS) VALUES (1, :T, DATE '2025-06-01', 1, 1, '01', :V)",
                  pgto, &con);
  ExecutarSQLLote("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR, "
                  "VALORRETIDO) VALUES (1, :T, DATE '2025-06-01', 1, :S, :V, 0)",
                  serv, &con);
  con.Commit(1);
  // ANALYZE gives the PostgreSQL planner statistics on the rows just committed, rather than
  // leaving that to whenever autovacuum gets there. The list also names tables this load leaves
  // alone, such as CALCULORATEIO and CENTROCUSTO.
  if (con.PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* t : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCCARGO", "FUNCSALARIO", "FUNCPERCALCULO",
                          "CALCULOEVENTO", "IMPOSTOCALCULO", "TERCEIROPGTO", "TERCEIROPGTOSERVICO", "EMPRESA", "ESTAB",
                          "ORGANOGRAMA", "TIPOCONTRATO", "TIPOCALCULO", "PERIODOCALCULO", "TABELAIRRF", "EVENTO",
                          "EVENTOTIPOCALC", "SERVICOTERC", "TERCEIRO", "CALCULORATEIO", "CENTROCUSTO", "CARGO"})
      ExecutarSQLDireto(std::string("ANALYZE ") + t, Variant(), &con);
}

// With FOLHA_BENCH_LINHAS=<prefix>: the screen run again as the host runs
// it and every row of its companies' and employees' datasets written, in
// their order, to <prefix>.<database>, to compare two versions.
void GravarLinhas(TTipoCon tipo, const std::vector<std::pair<std::string, std::string>>& valores) {
  const char* prefixo = std::getenv("FOLHA_BENCH_LINHAS");
  // With the variable unset or empty, the second run of the screen does not happen at all.
  if (!prefixo || !*prefixo) return;
  // The database goes into the suffix, so one prefix serves both benchmarks. An earlier file of
  // the same name is overwritten.
  std::ofstream f(std::string(prefixo) + (tipo == TTipoCon::PostgreSQL ? ".postgresql" : ".firebird"),
                  std::ios::binary);
  const char* classe = "TnMoxConsultaDemonstrativoResumidoCalculo";
  auto* tela = dynamic_cast<TnDMDovodOroza*>(CriarDM("TnMoxDPConsultaDemonstrativoResumidoCalculo", nullptr, classe));
  tela->CriarForm();
  tela->SetExecucaoHost(false);
  // The parameters are set after the form is created and before the screen executes, from the same
  // values as the timed run.
  for (const auto& [k, v] : valores) tela->Item(k).SetAsString(v);
  tela->Executar();
  for (const char* nome : {"dataset", "DsFuncionarios"}) {
    TnClientDataSet* ds = tela->npqDovodOroza->PegarDataSet(nome);
    // A dataset the screen does not provide is passed over, and the file then has no rows under
    // that name.
    if (!ds) continue;
    bench_demo::EscreverLinhas(f, nome, *ds);
  }
  // Uses the same pair of names as CriarDM. It comes after the rows are written because the
  // datasets were obtained from this screen.
  DestruirDM("TnMoxDPConsultaDemonstrativoResumidoCalculo", classe);
}

// Reads the tables one by one and returns the total of rows. The company filter drops nothing from
// the load, where all rows belong to company 1. With 10,000 employees, Preencher's rows add up to
// 130,415: 130,000 for the employees, 400 for the providers and 15 look-up rows.
int Regua(TnDMConexao& con) {
  int lidos = 0;
  for (const char* s : {
           "SELECT * FROM EMPRESA", "SELECT * FROM ESTAB WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1", "SELECT * FROM TIPOCALCULO",
           "SELECT * FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1", "SELECT * FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM FUNCPESSOA", "SELECT * FROM FUNCCARGO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1", "SELECT * FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ORGANOGRAMA WHERE CODIGOEMPRESA = 1", "SELECT * FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM CALCULORATEIO WHERE CODIGOEMPRESA = 1", "SELECT * FROM EVENTO", "SELECT * FROM EVENTOTIPOCALC",
           "SELECT * FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1", "SELECT * FROM CENTROCUSTO", "SELECT * FROM TABELAIRRF",
           "SELECT * FROM TERCEIRO", "SELECT * FROM TERCEIROPGTO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = 1", "SELECT * FROM SERVICOTERC",
       }) {
    auto ds = ExecutarSQL(s, Variant(), true, false, -1, {}, &con);
    lidos += ds->RecordCount();
  }
  return lidos;
}

// Prepares the database, plugin and output folder, takes the two measurements, then undoes the
// set-up. Loading happens before the loop, so it is in none of the times.
void Resumido(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  // No database was obtained: the benchmark is reported as skipped, and returning here leaves
  // nothing to undo, as the plugin and the folder come later.
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  // A copy of the global output settings, taken before Pasta is changed below, so that they can be
  // put back at the end for the next benchmark in this process.
  const TnConfigSaida saida = ConfigSaida();
  // The process id keeps two simultaneous runs in separate folders, so that the removal at the end
  // cannot delete the other run's output.
  const auto pasta = std::filesystem::temp_directory_path() / ("bench-resumido-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  ConfigSaida().Pasta = pasta.string();
  Preencher(con);
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPConsultaDemonstrativoResumidoCalculo";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", "1"},
                 {"pCodigoPerCalculo", "1"},
                 {"pCodigoEventoSalarioMensal", "1"},
                 {"pCodigoEventoReembolsoDespesas", "90"}};
    const auto t0 = std::chrono::steady_clock::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    const auto t1 = std::chrono::steady_clock::now();
    // A screen that does not finish marks the benchmark with its message; the loop body goes on,
    // and the times are still stored for the summary.
    if (r.Codigo != csConcluido) state.SkipWithError(r.Mensagem.c_str());
    // Assigned rather than added, so with several iterations only the last would remain; the
    // registrations below ask for one.
    tempos[tipo].tela = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const auto t2 = std::chrono::steady_clock::now();
    tempos[tipo].linhas = Regua(con);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
    // Runs after t3, so writing the rows affects neither of the stored times.
    GravarLinhas(tipo, p.Valores);
  }
  ConfigSaida() = saida;
  std::error_code ec;
  // The error_code overload does not throw, so a folder that cannot be removed does not interrupt
  // the rest of the clean-up.
  std::filesystem::remove_all(pasta, ec);
  FecharConexao();
  // The unload comes last, once the screen has run and the connection is closed, and only if a
  // module was loaded.
  if (modulo) DescarregarPlugin(modulo);
}

}  // namespace

// The capture passes the database as the extra argument and names the run Resumido/Firebird, so
// the same function serves both registrations.
BENCHMARK_CAPTURE(Resumido, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Resumido, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

// Written out instead of using BENCHMARK_MAIN so that the summary can be printed after the
// library's own report.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // One line per database that ran; nothing is printed if a filter left both out. A screen time of
  // 1200 ms against 400 ms gives a ratio of 3.00, and a zero yardstick time gives 0.00 instead of
  // a division by zero.
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d trabalhadores, %d linhas lidas pela régua, tela %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kTrabalhadores, t.linhas, t.tela, t.regua,
                t.regua > 0 ? t.tela / t.regua : 0.0);
  return 0;
}
