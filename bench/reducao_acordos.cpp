// Recording a mode-1 working-time reduction for 10,000 contracts (other
// sizes with FOLHA_BENCH_REDUCAO=N): the agreement screen run as
// `folha run TnMoxDPReducaoContratoTrabalhoParametro ... --botao Preencher
// --botao "Gravar Ajuste"`, its "Gravar Ajuste" timed as the difference of
// the run with and without it (the grid's loading and the reduced schedule
// filled are the same in both), against a yardstick that reads the salary,
// schedule and stability histories with one SELECT per table and writes
// the same agreement, salary, schedule and stability rows with one prepared
// statement per table in one transaction. Reported: run, yardstick and
// their ratio (aim: at most 3), on embedded Firebird and, when FOLHA_PG
// names a server, on PostgreSQL. The loaded tables' statistics are
// refreshed before the runs. With FOLHA_BENCH_DESPEJO the rows of the
// database after the recording run go to files.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "bench/DespejoTabelas.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Variant.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

int Contratos() {
  const char* n = std::getenv("FOLHA_BENCH_REDUCAO");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preparar(int n) {
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (50, 'Acordo', 5)");
  ExecutarSQLDireto("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (51, 'Admissão', 6)");
  ExecutarSQLDireto("INSERT INTO ESTABILIDADE (CODIGOESTABIL, DESCRESTABIL, DIAS) VALUES (9, 'B.E.M.', 0)");
  std::vector<std::vector<Variant>> pessoas, contratos;
  for (int c = 1; c <= n; ++c) {
    pessoas.push_back({c, "Funcionário " + std::to_string(c)});
    contratos.push_back({c});
  }
  TTransacao t;
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA) VALUES (1, :C, :C, 1, "
                  "DATE '2019-03-01', 341, 100, '1234', '5', 1)",
                  contratos);
  for (const char* sql :
       {"INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, :C, "
        "DATE '2019-03-01', 1, '01')",
        "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, COMPLSAL, "
        "ANTECSAL, CODIGOMOTIVO) VALUES (1, :C, DATE '2019-03-01', 1, 1, 1000, 100, 0, 51)",
        "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, CODIGOMOTIVO, REGIMEJOR) "
        "VALUES (1, :C, DATE '2019-03-01', 1, 51, 1)",
        "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :C, DATE "
        "'2019-03-01', 1)",
        "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, :C, DATE "
        "'2019-03-01', 1)"})
    ExecutarSQLLote(sql, contratos);
  t.Commit();
  // The planner's statistics of the filled tables, as a database in use
  // has them (not those of the empty tables before the load).
  AtualizarEstatisticas({"EMPRESA", "MOTIVO", "ESTABILIDADE", "FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCSALARIO",
                         "FUNCESCALA", "FUNCCARGO", "FUNCSINDICATO"});
}

void Limpar() {
  ExecutarSQLDireto("DELETE FROM REDUCAOCONTRATOTRABALHO");
  ExecutarSQLDireto("DELETE FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2021-05-01'");
  ExecutarSQLDireto("DELETE FROM FUNCESCALA WHERE DATAINICIAL = DATE '2021-05-01'");
  ExecutarSQLDireto("DELETE FROM FUNCESTABIL");
}

TnResultadoExecucao Tela(bool gravar) {
  TnPedidoExecucao p;
  p.Tela = "actTnMoxDPReducaoContratoTrabalhoParametro";
  p.Valores = {{"pTipoReducaoContrTrabalho", "1"}, {"pDataAcordo", "28/04/2021"}, {"pDataVigencia", "01/05/2021"},
               {"pNumeroMeses", "61"},           {"pDataFinalVigencia", "30/06/2021"}, {"pCodigoEstabil", "9"},
               {"pCodigoMotivo", "50"},          {"pTipoAdesao", "1"},          {"pPercentual", "25"},
               {"pArredondar", "0"},             {"pCompetUltSal", "03/2021"},  {"pCodigoEmpresa", "1"},
               {"pCodigoTipoContr", "1"}};
  p.Botoes = {"Preencher"};
  if (gravar) p.Botoes.push_back("Gravar Ajuste");
  return ExecutarTela(p);
}

// The yardstick: the histories read with one SELECT per table, the rows
// written with one prepared statement per table.
void Referencia(int n) {
  TTransacao t;
  auto sal = ExecutarSQL("SELECT CODIGOFUNCCONTR, VALORSAL, COMPLSAL, ANTECSAL, TIPOSALARIO, SEQ FROM FUNCSALARIO WHERE "
                         "CODIGOEMPRESA = 1 ORDER BY 1");
  auto esc = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOESCALA, REGIMEJOR FROM FUNCESCALA WHERE CODIGOEMPRESA = 1 ORDER BY 1");
  auto est = ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL FROM FUNCESTABIL WHERE CODIGOEMPRESA = 1 ORDER BY 1");
  std::vector<std::vector<Variant>> acordos, salarios, escalas, estabs;
  for (sal->First(); !sal->Eof(); sal->Next()) {
    const int c = sal->Fields(0)->AsInteger();
    const double v = sal->Fields(1)->AsFloat();
    acordos.push_back({c, v, v * 0.75});
    salarios.push_back({c, v * 0.75, sal->Fields(2)->AsFloat() * 0.75});
  }
  for (esc->First(); !esc->Eof(); esc->Next()) escalas.push_back({esc->Fields(0)->AsInteger(), esc->Fields(2)->AsInteger()});
  for (int c = 1; c <= n; ++c) estabs.push_back({c});
  ExecutarSQLLote("INSERT INTO REDUCAOCONTRATOTRABALHO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAACORDO, TIPOADESAO, "
                  "DATAINICIAL, DATAFINAL, DURACAO, PERCREDUCAO, CODIGOESCALAANT, CODIGOESCALA, VALORSALANT, VALORSAL, "
                  "TIPOCONTA, APLICOUREDUCAO, CANCELADO) VALUES (1, :C, 1, DATE '2021-04-28', 1, DATE '2021-05-01', "
                  "DATE '2021-06-30', 61, 25, 1, 2, :A, :R, 0, '1', 0)",
                  acordos);
  ExecutarSQLLote("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
                  "COMPLSAL, PERCAUMENTO, CODIGOMOTIVO) VALUES (1, :C, DATE '2021-05-01', 1, 1, :V, :P, -25, 50)",
                  salarios);
  ExecutarSQLLote("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, CODIGOMOTIVO, "
                  "REGIMEJOR) VALUES (1, :C, DATE '2021-05-01', 2, 50, :R)",
                  escalas);
  ExecutarSQLLote("INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOESTABIL, "
                  "CODIGOMOTIVO) VALUES (1, :C, DATE '2021-05-01', DATE '2021-08-30', 9, 50)",
                  estabs);
  t.Commit();
}

void GravarReducao(benchmark::State& state, TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  const int n = Contratos();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  SetarValorExternalVar("gCodigoEmpresa", "1");
  Preparar(n);
  // The grid written after each run goes to a scratch folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bench-reducao-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const TnConfigSaida saida = ConfigSaida();
  ConfigSaida().Pasta = dir.string();
  TnRespostasDialogo::Instancia().Limpar();
  TnRespostasDialogo::Instancia().Adicionar("Informe o valor do campo Escala", "2");
  TnRespostasDialogo::Instancia().Adicionar("Argumentos da Função", "OK");
  double semGravar = 0, comGravar = 0, referencia = 0;
  // A first run outside the timing: the statements are prepared and the
  // caches warm for both timed runs alike.
  Tela(false);
  for (auto _ : state) {
    auto inicio = Relogio::now();
    TnResultadoExecucao r = Tela(false);
    semGravar = Ms(inicio);
    inicio = Relogio::now();
    r = Tela(true);
    comGravar = Ms(inicio);
    bench_demo::DespejarTabelas(std::string("reducao_acordos.") + (tipo == TTipoCon::PostgreSQL ? "pg" : "fb"));
    const int gravadas = ExecutarSQL("SELECT COUNT(*) FROM FUNCESTABIL")->Fields(0)->AsInteger();
    if (r.Codigo != csConcluido || gravadas != n) {
      state.SkipWithError(("a tela não gravou os acordos: " + r.Mensagem).c_str());
      break;
    }
    Limpar();
    inicio = Relogio::now();
    Referencia(n);
    referencia = Ms(inicio);
    Limpar();
  }
  const double gravar = comGravar - semGravar;
  state.counters["tela_ms"] = comGravar;
  state.counters["gravar_ajuste_ms"] = gravar;
  state.counters["referencia_ms"] = referencia;
  state.counters["razao"] = referencia > 0 ? gravar / referencia : 0;
  TnRespostasDialogo::Instancia().Limpar();
  ConfigSaida() = saida;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  LimparExternalVars();
  DescarregarPlugin(modulo);
}

BENCHMARK_CAPTURE(GravarReducao, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GravarReducao, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
