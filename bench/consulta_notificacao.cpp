// The notifications consultation of a generated company of 10,000 contracts
// (one insertion into CLCFOLHA, the set-based cursors, the manager per
// employee, a grid per kind) against a yardstick in the same process: the
// same CLCFOLHA rows inserted and deleted with one statement each and the
// rows the cursors read fetched with one SELECT per table into plain
// datasets. Reported: both times, their ratio (aim: at most 2) and the
// consultation's time over 1,000 of the contracts (its statements are a
// fixed set: one insertion, one query per cursor, one deletion), on
// embedded Firebird and, with FOLHA_PG, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DemoEmpresa.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"

namespace {

using Relogio = std::chrono::steady_clock;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Notificacoes() {
  pl::TTransacao t;
  pl::ExecutarSQLDireto("DELETE FROM MOXNOTIFICACAOEMP");
  pl::ExecutarSQLDireto("DELETE FROM MOXNOTIFICACAO");
  pl::ExecutarSQLDireto(
      "INSERT INTO MOXNOTIFICACAO (CODIGOMOXNOTIFICACAO, NOTFERIAS, NOTFERIASQTDDIASANTES, "
      "NOTBASEAVISOS, NOTPERIODOSAVISAR, NOTAVISAPROGFERIAS, NOTVENCCONTRATEXP, NOTCONSIDCONTARTOEXP, "
      "NOTHISTEFETIVACAO, NOTVENCCNH, NOTCNHQTDDIASANTES, NOTCNHCONTNUADA, NOTVENCEXAMEMED, "
      "NOTEXAMEPERIODICOS, NOTEXAMEQTDDIASANTES, NOTEXAMERETTRABALHO, NOTEXAMEMUDFUNCAO, "
      "NOTEXAMECONTINUADO, NOTFALTADOC, NOTVACINFREQ, NOTEVENTOCALC, NOTESTABILIDADE, "
      "NOT30ANTESDATABASE, NOTFERIASDOBRO, NOTAVISOPREVIOPROP, NOTPERIODOSCONFLIT, NOTRETAFAST, "
      "NOTRETAFASTQTDDIASANTES, NOTDEBITOFOLHA, NOTVALIDADESEGUROVIDA, NOTSEGVIDAQTDDIASANTES, "
      "NOTSEGVIDACONTINUADA, NOTPROGFERIASQTDDIASANTES, NOTVENCONTEXPQTDDIASANTES, NOTAVISOPREVIO, "
      "NOTAVISOPREVIOQTDDIASANTES, NOTAVISOPREVIORESCISAOCALC, NOTDATASINDICATOCATEG, "
      "NOTDATASINDCATQTDDIASANTES) VALUES (1, '123', '0..30', '1', '2', '123', '123', '3', '123', "
      "'123', '30', '1', '123', '1', '0..30', '1', '1', '1', '123', '1', '1', '1', '1', '0', '1', 1, "
      "'123', '0..30', '123', '123', '0..30', '1', '0..30', '0..30', '123', '0..30', '1', '123', "
      "'0..30')");
  pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET VALIDCNH = DATE '2025-07-10', CNHFUNC = '12345678900', CATEGCNH = 'B'");
  t.Commit();
}

// The yardstick: the same rows in and out of CLCFOLHA, one statement each,
// and one SELECT per table the cursors read.
double Medida() {
  const auto t0 = Relogio::now();
  {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, DATADEM, DATAFNPERAQUIS, GRAUINSTR, "
        "DATALIMPGTO, TIPOCONTR) SELECT 999999, F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATADEM, NULL, FP.GRAUINSTR, "
        "NULL, TC.TIPOCONTR FROM FUNCCONTRATO F JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
        "LEFT JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR WHERE F.CODIGOEMPRESA = 3");
    t.Commit();
  }
  for (const char* tabela : {"FUNCCONTRATO", "FUNCPESSOA", "FUNCSINDICATO", "PERIODOAQUIS", "PROGFERIAS",
                             "FUNCEXAMEMED", "FUNCDOCITEM", "AFASTAMENTO", "FUNCSALARIO", "FUNCCARGO", "DEPENDENTE",
                             "DEPENDEDUC", "DEBITOFOLHA", "FUNCAVISOPREVIO", "FUNCSEGURO", "FUNCBENEFICIO"})
    pl::ExecutarSQL(std::string("SELECT * FROM ") + tabela);
  {
    pl::TTransacao t;
    pl::ExecutarSQLDireto("DELETE FROM CLCFOLHA WHERE IDCALCULO = 999999");
    t.Commit();
  }
  return Ms(t0);
}

double Consultar(int& grades, int contratos) {
  pl::TnPedidoExecucao p;
  p.Tela = "TnmoxDPConsultaNotificacao";
  p.Valores = {{"pCodigoEmpresa", "3"}, {"pDataInicial", "01/07/2025"}, {"pDataFinal", "31/07/2025"},
               {"pEmpresas", "3"}};
  if (contratos > 0) p.Valores.push_back({"pFuncs", "1.." + std::to_string(contratos)});
  const auto t0 = Relogio::now();
  const pl::TnResultadoExecucao r = pl::ExecutarTela(p);
  const double ms = Ms(t0);
  grades = r.Codigo == pl::csConcluido ? static_cast<int>(r.Arquivos.size()) : -1;
  // With FOLHA_BENCH_LINHAS=<prefix>: the written grids kept as
  // <prefix>.<contracts>.<file name>, to compare two versions.
  if (const char* prefixo = std::getenv("FOLHA_BENCH_LINHAS"); prefixo && *prefixo)
    for (const std::string& a : r.Arquivos)
      std::filesystem::copy_file(a,
                                 std::string(prefixo) + "." + std::to_string(contratos) + "." +
                                     std::filesystem::path(a).filename().string(),
                                 std::filesystem::copy_options::overwrite_existing);
  for (const std::string& a : r.Arquivos) std::remove(a.c_str());
  return ms;
}

void ConsultaNotificacao(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = pl::TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  bench_demo::CarregarDemo();
  bench_demo::GerarEmpresa(getenv("BENCH_CONTRATOS") ? std::atoi(getenv("BENCH_CONTRATOS")) : 10000);
  Notificacoes();
  // A server's statistics of the freshly written tables, as a working database has them.
  if (tipo == pl::TTipoCon::PostgreSQL)
    for (const char* t : {"FUNCCONTRATO", "FUNCPESSOA", "FUNCSINDICATO", "PERIODOAQUIS", "TIPOCONTRATO", "FUNCLOCAL",
                          "FUNCCARGO", "FUNCSALARIO", "PROGFERIAS", "FUNCEXAMEMED", "FUNCDOCITEM", "AFASTAMENTO",
                          "DEPENDENTE", "DEPENDEDUC", "DEBITOFOLHA", "FUNCAVISOPREVIO", "FUNCSEGURO",
                          "FUNCBENEFICIO", "CLCFOLHA"})
      pl::ExecutarSQLDireto(std::string("ANALYZE ") + t);
  pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  pl::SetarValorExternalVar("gCodigoEmpresa", "3");
  pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);
  double consulta = 0, medida = 0;
  double consulta1000 = 0;
  int grades = 0, g = 0;
  for (auto _ : state) {
    consulta1000 = Consultar(g, 1000);
    consulta = Consultar(grades, 0);
    medida = Medida();
  }
  state.counters["consulta_ms"] = consulta;
  state.counters["medida_ms"] = medida;
  state.counters["grades"] = grades;
  state.counters["consulta_1000_ms"] = consulta1000;
  state.counters["razao"] = medida > 0 ? consulta / medida : 0;
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::LimparExternalVars();
  pl::DescarregarPlugin(modulo);
}

BENCHMARK_CAPTURE(ConsultaNotificacao, firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConsultaNotificacao, postgresql, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
