// Collective-agreement adjustment of 10,000 contracts: the screen run as
// `folha run TnMoxDPReajusteSalarialAcordoConvDissidio ... --botao "Efetivar
// Reajustes"` runs it (the employees read, the draft batch written and
// loaded into the grid, made effective as salary rows and removed), against
// the same work done plainly: the tables the screen reads, one SELECT each,
// joined in memory; the 10,000 draft rows inserted with one prepared
// statement and committed; the same 10,000 FUNCSALARIO rows inserted with
// one prepared statement in one transaction (timed on its own as well, the
// earlier yardstick); the draft rows deleted with one statement. Reported:
// the times, the ratio to the whole yardstick (`razao`) and to the salary
// insert alone (`razao_insercao`), on embedded Firebird and, when FOLHA_PG
// names a server, on PostgreSQL.
//
// Beside it, the percentage adjustment by salary bands of the same 10,000
// contracts: the draft batch generated and loaded through the wizard
// (`folha run TnMoxDPWizardReajustePercent ... --grade cdsIntervalo=...
// --botao nActEfetivarReajustesIntervalo`) against the same generation
// through the older screen (`folha run TnMoxDpTabSalPerc ... Faixas=@...`).
// Reported: both times and their ratio (aim: at most 1.2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

constexpr int kContratos = 10000;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preparar() {
  for (const char* s : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
           "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (1, 'Dissídio', 1)",
           "INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL) VALUES (1, 13200)",
           "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND, COMPETINI, DATAALTERACAO, DATABASECALC, "
           "CODIGOSINDICATO, PERCAJUSTESAL, DIACONSIDERAR) VALUES (7, 4, DATE '2025-07-01', DATE '2025-07-01', "
           "DATE '2025-07-01', 4, 5, 14)",
           "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO, ESCALA) "
           "VALUES (7, 4, DATE '2025-07-01', DATE '2025-07-01', 1050, '0')",
       })
    ExecutarSQLDireto(s);
  std::vector<std::vector<Variant>> pessoas, contratos, salarios;
  for (int c = 1; c <= kContratos; ++c) {
    pessoas.push_back({c, "Funcionário " + std::to_string(c)});
    contratos.push_back({c, c});
    salarios.push_back({c, 1000.0 + c % 500});
  }
  std::vector<std::vector<Variant>> so;
  for (int c = 1; c <= kContratos; ++c) so.push_back({c});
  TTransacao t;
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :C, :P, 1, DATE '2020-01-01')",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "
                  "VALUES (1, :C, DATE '2020-01-01', 1)", so);
  ExecutarSQLLote("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
                  "VALUES (1, :C, DATE '2020-01-01', 4)", so);
  ExecutarSQLLote("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
                  "VALUES (1, :C, DATE '2020-01-01', 1)", so);
  ExecutarSQLLote("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
                  "CODIGOMOTIVO) VALUES (1, :C, DATE '2025-01-01', 1, 1, :V, 1)",
                  salarios);
  t.Commit();
}

// With FOLHA_BENCH_DESPEJO naming a folder: the rows of the run in key order,
// to compare two builds.
void Despejar(const std::string& base) {
  const char* pasta = std::getenv("FOLHA_BENCH_DESPEJO");
  if (!pasta || !*pasta) return;
  std::ofstream f(std::string(pasta) + "/" + base + ".txt");
  auto linhas = [&](const char* sql) {
    auto ds = ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) f << (i ? ";" : "") << ds->Fields(i)->AsString();
      f << "\n";
    }
  };
  linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, SALCARNE, "
         "CODIGOMOTIVO, DATAEFEITO, CODIGOSINDDISSIDIOEMP, DESCRSAL, PERCAUMENTO FROM FUNCSALARIO ORDER BY 1, 2, 3, 4");
  linhas("SELECT CODIGOSINDDISSIDIO, CODIGOREAJUSTESALCONF, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, "
         "TIPOSALARIO, SALARIOANTERIOR, ANTECIPACAOANTERIOR, COMPLEMENTOANTERIOR, PERCENTUAL, SALARIOATUAL, "
         "ANTECIPACAOATUAL, COMPLEMENTOATUAL, CODIGOPROFTIPOAULA, ORIGEMDADO, CODIGOUSUARIO, CODIGOMOTIVO, "
         "EFETIVARREAJUSTE, SEQFUNCSALARIO, DATAEFEITO FROM REAJUSTESALCONF ORDER BY 1, 2, 3, 5, 15, 20");
  linhas("SELECT CODIGOEMPRESA, CODIGOSINDDISSIDIOEMP FROM SINDDISSIDIOEMPRESA ORDER BY 1, 2");
  linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, CODIGOPROFTIPOAULA, VALORAULA "
         "FROM FUNCSALARIOPROF ORDER BY 1, 2, 3, 4, 5");
}

// What the screen reads of each contract, each table read whole once and
// joined in memory by contract: the draft rows of the yardstick (the salary
// in force raised 5 %, as the screen's rows).
std::vector<std::vector<Variant>> LerComoATela() {
  struct TContrato {
    int pessoa = 0, estab = 0, sindicato = 0, escala = 0, tipo = 0;
    double salario = 0;
  };
  std::map<int, TContrato> contratos;
  std::map<int, std::string> nomes;
  auto ler = [](const char* sql, auto&& f) {
    auto ds = ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) f(*ds);
  };
  ler("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA, DATAADM, DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1",
      [&](TnClientDataSet& d) { contratos[d.Fields(0)->AsInteger()].pessoa = d.Fields(1)->AsInteger(); });
  ler("SELECT CODIGOFUNCPESSOA, NOMEFUNC FROM FUNCPESSOA",
      [&](TnClientDataSet& d) { nomes[d.Fields(0)->AsInteger()] = d.Fields(1)->AsString(); });
  ler("SELECT CODIGOFUNCCONTR, CODIGOSIND FROM FUNCSINDICATO WHERE CODIGOEMPRESA = 1",
      [&](TnClientDataSet& d) { contratos[d.Fields(0)->AsInteger()].sindicato = d.Fields(1)->AsInteger(); });
  ler("SELECT CODIGOFUNCCONTR, CODIGOESTAB FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1",
      [&](TnClientDataSet& d) { contratos[d.Fields(0)->AsInteger()].estab = d.Fields(1)->AsInteger(); });
  ler("SELECT CODIGOFUNCCONTR, CODIGOESCALA FROM FUNCESCALA WHERE CODIGOEMPRESA = 1",
      [&](TnClientDataSet& d) { contratos[d.Fields(0)->AsInteger()].escala = d.Fields(1)->AsInteger(); });
  ler("SELECT CODIGOFUNCCONTR, TIPOSALARIO, VALORSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND "
      "DATAINICIAL <= DATE '2025-07-01'",
      [&](TnClientDataSet& d) {
        TContrato& c = contratos[d.Fields(0)->AsInteger()];
        c.tipo = d.Fields(1)->AsInteger();
        c.salario = d.Fields(2)->AsFloat();
      });
  std::vector<std::vector<Variant>> r;
  r.reserve(contratos.size());
  for (const auto& [contrato, c] : contratos) {
    benchmark::DoNotOptimize(nomes[c.pessoa]);
    r.push_back({c.estab, contrato, c.tipo, c.salario, 0.0, 0.0, 5.0, c.salario * 1.05, 0.0, 0.0, 0, 1, 1});
  }
  return r;
}

// The database with the 10,000 contracts and the plug-in, for one benchmark.
struct Ambiente {
  std::unique_ptr<TBancoTeste> banco;
  TnModulo modulo = nullptr;
  bool Abrir(benchmark::State& state, TTipoCon tipo) {
    banco = TBancoTeste::Novo(tipo);
    if (!banco) {
      state.SkipWithError("FOLHA_PG não definido");
      return false;
    }
    banco->Abrir();
    modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
    TnRespostasDialogo::Instancia().SetPadrao(TnRespostaPadrao::Sim);
    Preparar();
    return true;
  }
  ~Ambiente() {
    if (!modulo) return;
    TnRespostasDialogo::Instancia().SetPadrao(TnRespostaPadrao::Nenhuma);
    LimparExternalVars();
    DescarregarPlugin(modulo);
  }
};

void ReajusteDissidio(benchmark::State& state, TTipoCon tipo) {
  Ambiente ambiente;
  if (!ambiente.Abrir(state, tipo)) return;
  std::vector<std::vector<Variant>> linhas;
  for (int c = 1; c <= kContratos; ++c) linhas.push_back({c, 1100.0 + c % 500});

  // The screen's grid export goes to a folder of the bench's own.
  const std::string pasta = (std::filesystem::temp_directory_path() /
                             ("bench-reajuste-dissidio-" + std::to_string(static_cast<int>(tipo))))
                                .string();
  std::filesystem::create_directories(pasta);
  ConfigSaida().Pasta = pasta;
  double tela = 0, lote = 0, regua = 0;
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPReajusteSalarialAcordoConvDissidio";
    p.Valores = {{"pCodigoSindDissidio", "7"}, {"pCodigoMotivo", "1"}, {"pCodigoEmpresa", "1"}};
    p.Botoes = {"Efetivar Reajustes"};
    auto inicio = Relogio::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    tela = Ms(inicio);
    const int gravadas =
        ExecutarSQL("SELECT COUNT(*) FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-07-01'")->Fields(0)->AsInteger();
    if (r.Codigo != csConcluido || gravadas != kContratos) {
      state.SkipWithError(("a tela não gravou as linhas: " + r.Mensagem + " " + std::to_string(gravadas)).c_str());
      break;
    }
    Despejar("dissidio-efetivado-" + std::to_string(static_cast<int>(tipo)));
    ExecutarSQLDireto("DELETE FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-07-01'");
    // The prepared inserts meet the table as the screen's inserts met it:
    // Firebird collects the deleted rows' versions at the next read of the
    // table, or else the inserts of the same keys collect them themselves,
    // by a share that depends on the timing of its background collector.
    // The same for the draft rows the screen wrote and removed.
    ExecutarSQL("SELECT COUNT(*) FROM FUNCSALARIO WHERE CODIGOFUNCCONTR > 0");
    ExecutarSQL("SELECT COUNT(*) FROM REAJUSTESALCONF WHERE CODIGOFUNCCONTR > 0");

    inicio = Relogio::now();
    const std::vector<std::vector<Variant>> rascunho = LerComoATela();
    {
      TTransacao t;
      ExecutarSQLLote("INSERT INTO REAJUSTESALCONF (CODIGOSINDDISSIDIO, CODIGOREAJUSTESALCONF, CODIGOEMPRESA, "
                      "CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, TIPOSALARIO, SALARIOANTERIOR, ANTECIPACAOANTERIOR, "
                      "COMPLEMENTOANTERIOR, PERCENTUAL, SALARIOATUAL, ANTECIPACAOATUAL, COMPLEMENTOATUAL, "
                      "CODIGOPROFTIPOAULA, ORIGEMDADO, CODIGOUSUARIO, CODIGOMOTIVO, EFETIVARREAJUSTE, SEQFUNCSALARIO, "
                      "DATAEFEITO) VALUES (7, 2, 1, :E, :C, DATE '2025-07-01', :T, :A, :AA, :CA, :P, :N, :AN, :CN, "
                      ":PA, 1, 0, 1, :EF, :S, NULL)",
                      rascunho);
      t.Commit();
    }
    const auto insercao = Relogio::now();
    {
      TTransacao t;
      ExecutarSQLLote("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                      "VALORSAL, CODIGOMOTIVO) VALUES (1, :C, DATE '2025-07-01', 1, 1, :V, 1)",
                      linhas);
      t.Commit();
    }
    lote = Ms(insercao);
    {
      TTransacao t;
      ExecutarSQLDireto("DELETE FROM REAJUSTESALCONF WHERE CODIGOSINDDISSIDIO = 7 AND CODIGOREAJUSTESALCONF = 2");
      t.Commit();
    }
    regua = Ms(inicio);
    ExecutarSQLDireto("DELETE FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-07-01'");
  }
  if (std::getenv("FOLHA_BENCH_DESPEJO")) {
    // The draft batch alone, generated again after the timed run.
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPReajusteSalarialAcordoConvDissidio";
    p.Valores = {{"pCodigoSindDissidio", "7"}, {"pCodigoMotivo", "1"}, {"pCodigoEmpresa", "1"}};
    if (ExecutarTela(p).Codigo == csConcluido) Despejar("dissidio-rascunho-" + std::to_string(static_cast<int>(tipo)));
  }
  std::error_code ec;
  std::filesystem::remove_all(pasta, ec);
  state.counters["tela_ms"] = tela;
  state.counters["regua_ms"] = regua;
  state.counters["insert_ms"] = lote;
  state.counters["razao"] = regua > 0 ? tela / regua : 0;
  state.counters["razao_insercao"] = lote > 0 ? tela / lote : 0;
}

void ReajustePercentFaixas(benchmark::State& state, TTipoCon tipo) {
  Ambiente ambiente;
  if (!ambiente.Abrir(state, tipo)) return;
  {
    // The selection of the percentage adjustment reads the job in force.
    std::vector<std::vector<Variant>> so;
    for (int c = 1; c <= kContratos; ++c) so.push_back({c});
    TTransacao t;
    ExecutarSQLLote("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) "
                    "VALUES (1, :C, DATE '2020-01-01', 1)", so);
    t.Commit();
  }
  const std::string pasta = (std::filesystem::temp_directory_path() /
                             ("bench-reajuste-percent-" + std::to_string(static_cast<int>(tipo))))
                                .string();
  std::filesystem::create_directories(pasta);
  const std::string bandas = pasta + "/faixas.csv", bandasAntigas = pasta + "/faixas-antigas.csv";
  std::ofstream(bandas) << "SalInicial;SalFinal;PercSal\n0;1200;10\n1200,01;5000;5\n";
  std::ofstream(bandasAntigas) << "Inicial;Final;PercSal\n0;1200;10\n1200,01;5000;5\n";
  auto gerado = [] {
    return ExecutarSQL("SELECT COUNT(*) FROM REAJUSTESALCONF")->Fields(0)->AsInteger();
  };

  double assistente = 0, antiga = 0;
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPWizardReajustePercent";
    p.Valores = {{"pData", "01/08/2025"}, {"pCodigoMotivo", "1"}, {"pDataEfeito", "01/08/2025"},
                 {"pEmpresas", "1"},      {"pNormativo", "0"},    {"pOndeAtu", "1"},
                 {"pTipoReajuste", "1"}};
    p.Grades = {{"cdsIntervalo", bandas}};
    p.Botoes = {"nActEfetivarReajustesIntervalo"};
    ConfigSaida().Pasta = pasta;
    auto inicio = Relogio::now();
    TnResultadoExecucao r = ExecutarTela(p);
    assistente = Ms(inicio);
    if (r.Codigo != csConcluido || gerado() != kContratos) {
      state.SkipWithError(("o assistente não gerou o lote: " + r.Mensagem).c_str());
      break;
    }
    ExecutarSQLDireto("DELETE FROM REAJUSTESALCONF");

    TnPedidoExecucao a;
    a.Tela = "TnMoxDpTabSalPerc";
    a.Valores = {{"Data", "01/08/2025"}, {"CodigoMotivo", "1"}, {"pDataEfeito", "01/08/2025"}, {"Empresas", "1"},
                 {"Normativo", "0"},     {"OndeAtu", "1"},      {"TipoReajuste", "1"},          {"Faixas", "@" + bandasAntigas}};
    inicio = Relogio::now();
    r = ExecutarTela(a);
    antiga = Ms(inicio);
    if (r.Codigo != csConcluido || gerado() != kContratos) {
      state.SkipWithError(("a tela não gerou o lote: " + r.Mensagem).c_str());
      break;
    }
    ExecutarSQLDireto("DELETE FROM REAJUSTESALCONF");
  }
  state.counters["assistente_ms"] = assistente;
  state.counters["tela_ms"] = antiga;
  state.counters["razao"] = antiga > 0 ? assistente / antiga : 0;
  std::error_code ec;
  std::filesystem::remove_all(pasta, ec);
}

BENCHMARK_CAPTURE(ReajusteDissidio, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReajusteDissidio, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReajustePercentFaixas, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReajustePercentFaixas, postgresql, TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
