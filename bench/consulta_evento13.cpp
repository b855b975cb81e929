// The 13th-salary events query of a generated company of 1,000 contracts
// (temporary period, simulated full 13th salary in an undone transaction,
// the three result tables written out) against a yardstick in the same
// process: the same simulated calculation run directly inside the same kind
// of undone transaction, on a period inserted the same way, and the same
// bytes of the three tables written to files. Reported: both times and
// their ratio (aim: at most 2), on embedded Firebird and, when FOLHA_PG
// names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DemoEmpresa.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/TransacaoSimulacao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

using Relogio = std::chrono::steady_clock;
constexpr int kContratos = 1000;
// The UPDATE in ConsultaEvento13 has the company written out as 3, so a change here must be made
// there too.
constexpr int kEmpresa = 3;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// For queries that return one row with a number in the first column, such as SELECT COUNT(*).
int Contar(const char* sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }

// Reads in binary mode, so the bytes arrive unchanged and Medida can write exactly the same
// amount. A file that can't be opened gives an empty string.
std::string Ler(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The same calculation as the query's, on a period inserted the same way,
// undone; then the events read back and the given bytes written out.
std::size_t Medida(const std::vector<std::string>& conteudos) {
  pl::TDateTime compet = pl::EncodeDate(2025, 12, 1), fim = pl::EncodeDate(2025, 12, 31);
  std::size_t linhas = 0;
  {
    // The block sets the lifetime of the undoing transaction: the period and the results exist
    // only until the closing brace. The events must therefore be queried inside it, and only the
    // count in linhas is carried out.
    TTransacaoSimulacao desfazer(pl::nDMConexao());
    // This code must not be taken in PERIODOCALCULO. As the insertion is undone with the
    // transaction, the same number is free again for the next call.
    const int periodo = 99990;
    // Each date place has its own parameter name even where the value repeats, so seven values
    // follow in the order of the names: company, period, the competence twice and the last day
    // three times.
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, SEQ, POSSUIPARCELAMENTO) VALUES (:E, :P, 21, :C, :C2, :F, :F2, "
        ":F3, 32766, '0')",
        pl::VarArrayOf({kEmpresa, periodo, pl::Variant::FromDate(compet), pl::Variant::FromDate(compet),
                        pl::Variant::FromDate(fim), pl::Variant::FromDate(fim), pl::Variant::FromDate(fim)}));
    TCalculoFolha c;
    // The fields repeat the row just inserted: the same period code, type 21, 1 December as
    // competence and first day, 31 December as last day and payment date. Change both together.
    c.CodigoPerCalculo = periodo;
    c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(21);
    c.Compet = compet;
    c.DataInicial = compet;
    c.DataFinal = fim;
    c.DataPgto = fim;
    c.DataPgtoDiret = fim;
    c.Empresas = std::to_string(kEmpresa);
    c.Recalcular = true;
    c.Simulado = tsCalMedia;
    c.UtilMemCalc = true;
    c.NaoGravarCalculo = true;
    c.PermitirCancelar = false;
    pl::TnAviso avisos;
    c.GerenteAviso = &avisos;
    c.ExecutarCalculo(tiNenhum);
    // avisos is declared after c and is therefore destroyed before it. Clearing the pointer keeps
    // c from holding the address of a dead object while it is destroyed itself.
    c.GerenteAviso = nullptr;
    auto ev = pl::ExecutarSQL(
        "SELECT F.CODIGOFUNCCONTR, FP.NOMEFUNC, E.CODIGOEVENTO, E.DESCREVENTO, E.TIPOEVENTO, E.CODIGOESTRUT, "
        "E.CODIGOPROCED, CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO FROM CALCULOEVENTO CE JOIN EVENTO E ON "
        "CE.CODIGOEVENTO = E.CODIGOEVENTO JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
        "F.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
        "WHERE CE.CODIGOEMPRESA = :E AND CE.CODIGOPERCALCULO = :P ORDER BY F.CODIGOFUNCCONTR, E.CODIGOEVENTO",
        pl::VarArrayOf({kEmpresa, periodo}));
    linhas = static_cast<std::size_t>(ev->RecordCount());
  }
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / "bench-evento13";
  std::filesystem::create_directories(pasta);
  int i = 0;
  for (const std::string& c : conteudos) {
    // The stream closes at the end of each pass, so the writing is finished within the measured
    // time. The files are named by position, tabela0.csv, tabela1.csv and so on, and the folder is
    // removed before the function returns.
    std::ofstream f(pasta / ("tabela" + std::to_string(i++) + ".csv"), std::ios::binary);
    f << c;
  }
  std::filesystem::remove_all(pasta);
  return linhas;
}

void ConsultaEvento13(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = pl::TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  bench_demo::CarregarDemo();
  bench_demo::GerarEmpresa(kContratos);
  {
    pl::TTransacao t;
    // Without dismissal dates no contract of the company counts as ended, so the calculation isn't
    // cut short by generated dismissals. It is committed before the screen runs.
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 3");
    t.Commit();
  }
  pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  pl::SetarValorExternalVar("gCodigoEmpresa", std::to_string(kEmpresa));
  // A default answer lets the screen run unattended, as nobody is there to reply to a dialog.
  pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);
  {
    // Done once before the loop, so that this preparation falls into neither of the two times.
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  double consulta = 0, medida = 0;
  std::size_t funcionarios = 0, eventos = 0;
  for (auto _ : state) {
    // Taken before the screen runs and compared afterwards: the temporary period must be gone
    // again. With 12 periods before and 13 after, the run is reported as failed.
    const int periodos = Contar("SELECT COUNT(*) FROM PERIODOCALCULO");
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPConsultaEvento13Salario";
    p.Valores = {{"pCodigoEmpresa", std::to_string(kEmpresa)}, {"pCodigoTipoCalc", "21"}, {"pCompet", "12/2025"},
                 {"pListar", "1"}, {"pDetalhar", "1"}};
    auto t0 = Relogio::now();
    const pl::TnResultadoExecucao r = pl::ExecutarTela(p);
    consulta = Ms(t0);
    if (r.Codigo != pl::csConcluido || Contar("SELECT COUNT(*) FROM PERIODOCALCULO") != periodos) {
      state.SkipWithError(("a consulta falhou ou deixou o período: " + r.Mensagem).c_str());
      // SkipWithError doesn't leave the loop by itself. A break, not a return, is used so that the
      // clean-up below still runs; medida then stays 0 and the ratio is reported as 0.
      break;
    }
    std::vector<std::string> conteudos;
    // The files are read before the clock is restarted, so the yardstick pays for writing these
    // bytes but not for reading them.
    for (const std::string& a : r.Arquivos) conteudos.push_back(Ler(a));
    // Counts the line breaks of the first table, so a heading line would be counted as well.
    if (!conteudos.empty())
      funcionarios = static_cast<std::size_t>(std::count(conteudos[0].begin(), conteudos[0].end(), '\n'));
    t0 = Relogio::now();
    eventos = Medida(conteudos);
    medida = Ms(t0);
    // The screen's own files are deleted after both times were taken.
    for (const std::string& a : r.Arquivos) std::filesystem::remove(a);
  }
  state.counters["consulta_ms"] = consulta;
  state.counters["medida_ms"] = medida;
  state.counters["funcionarios"] = static_cast<double>(funcionarios);
  state.counters["eventos"] = static_cast<double>(eventos);
  // With 900 ms for the query and 500 ms for the yardstick this gives 1.8, within the aim of 2.
  state.counters["razao"] = medida > 0 ? consulta / medida : 0;
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::LimparExternalVars();
  // The module is unloaded last, after the dialog answers and external variables set for its
  // screen were cleared.
  pl::DescarregarPlugin(modulo);
}

BENCHMARK_CAPTURE(ConsultaEvento13, firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConsultaEvento13, postgresql, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
