// Salary history entry for 10,000 contracts: the screen run as `folha run
// TnMoxDPLancSalario pDataOpcao=... --grade FILE --botao actGravar` runs it
// (grid loaded, the file applied through the grid's edit path, each row
// checked and written), against inserting the same 10,000 FUNCSALARIO rows
// with one prepared statement in one transaction. Reported: both times and
// their ratio (aim: at most 5), on embedded Firebird and, when FOLHA_PG
// names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/DespejoDados.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Variant.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"

namespace {

using namespace pl;
namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

// The same count feeds the seeds, the grid file, the batch and the check after the run, so
// changing it keeps all four in step.
constexpr int kContratos = 10000;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Gives each contract one salary row of 01/01/2025 for the screen to follow with a new one.
// Amounts repeat every 500 contracts: contract 1 has 1001, contract 500 has 1000. Reason 5 goes
// into MOTIVO first because seeds, grid file and batch all carry it.
void Preparar() {
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (5, 'Promoção', 5)");
  std::vector<std::vector<Variant>> pessoas, contratos, salarios;
  for (int c = 1; c <= kContratos; ++c) {
    pessoas.push_back({c, "Funcionário " + std::to_string(c)});
    contratos.push_back({c, c});
    salarios.push_back({c, 1000.0 + c % 500});
  }
  TTransacao t;
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :C, :P, 1, DATE '2020-01-01')",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
                  "CODIGOMOTIVO) VALUES (1, :C, DATE '2025-01-01', 1, 1, :V, 5)",
                  salarios);
  t.Commit();
}

void LancamentoSalarios(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  SetarValorExternalVar("gCodigoEmpresa", "1");
  SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  Preparar();
  // The process id keeps concurrent processes apart; the two cases of one process share the path,
  // which works because each removes the folder when it ends.
  const fs::path dir = fs::temp_directory_path() / ("bench-lancsal-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The grid written after the run goes with the grid file, not into the working folder.
  const TnConfigSaida saida = ConfigSaida();
  // These settings are shared beyond this function, so the copy taken above is put back at the
  // end.
  ConfigSaida().Pasta = dir.string();
  const std::string arquivo = (dir / "salarios.csv").string();
  {
    std::ofstream f(arquivo);
    f << "CodigoFuncContr;CodigoMotivo;VALORSAL\n";
    // Contract 1 gets 1601 and contract 500 gets 1600, in each case 600 above the seeded salary;
    // the prepared rows repeat the amounts.
    for (int c = 1; c <= kContratos; ++c) f << c << ";5;" << 1600 + c % 500 << "\n";
  }
  std::vector<std::vector<Variant>> linhas;
  for (int c = 1; c <= kContratos; ++c) linhas.push_back({c, 1600.0 + c % 500});

  bench_demo::TDespejoDados despejo(std::string("lanc_salario.") +
                                    (tipo == TTipoCon::PostgreSQL ? "postgresql" : "firebird"));
  // Declared outside the loop because the counters read them after it; a run that fails its check
  // leaves lote at 0.
  double tela = 0, lote = 0;
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPLancSalario";
    p.Valores = {{"pDataOpcao", "01/07/2025"}};
    p.Grades = {{"", arquivo}};
    p.Botoes = {"actGravar"};
    auto inicio = Relogio::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    tela = Ms(inicio);
    const int gravadas =
        ExecutarSQL("SELECT COUNT(*) FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-07-01'")->Fields(0)->AsInteger();
    // Has to stay between the clock stop and the delete: earlier it would be timed, later the
    // salary rows would be gone.
    if (despejo.Ligado()) {
      // What the run wrote: the salary rows and the grid files it left, in name order.
      despejo.DataSet("salarios", *ExecutarSQL("SELECT * FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-07-01' "
                                               "ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ"));
      std::vector<fs::path> arquivos;
      for (const auto& e : fs::directory_iterator(dir))
        if (e.path() != fs::path(arquivo)) arquivos.push_back(e.path());
      // Directory iteration has no specified order; sorting lets two dumps be compared line by
      // line.
      std::sort(arquivos.begin(), arquivos.end());
      for (const auto& a : arquivos) {
        despejo.Linha("## " + a.filename().string());
        std::ifstream f(a);
        for (std::string l; std::getline(f, l);) despejo.Linha(l);
      }
    }
    // The result code alone would not show missing rows, and the count alone would not show a run
    // that ended badly after writing.
    if (r.Codigo != csConcluido || gravadas != kContratos) {
      state.SkipWithError(("a tela não gravou as linhas: " + r.Mensagem).c_str());
      break;
    }
    // Only the rows of 01/07/2025 go; the seeded ones of January stay, so the batch meets the same
    // salary history as the screen did.
    ExecutarSQLDireto("DELETE FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-07-01'");

    inicio = Relogio::now();
    {
      TTransacao t;
      ExecutarSQLLote("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                      "VALORSAL, CODIGOMOTIVO) VALUES (1, :C, DATE '2025-07-01', 1, 1, :V, 5)",
                      linhas);
      t.Commit();
    }
    lote = Ms(inicio);
    ExecutarSQLDireto("DELETE FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-07-01'");
  }
  state.counters["tela_ms"] = tela;
  state.counters["insert_ms"] = lote;
  state.counters["razao"] = lote > 0 ? tela / lote : 0;
  // Restored before the folder is removed, so the shared settings do not go on naming a deleted
  // folder. The break above also reaches this cleanup.
  ConfigSaida() = saida;
  std::error_code ec;
  fs::remove_all(dir, ec);
  LimparExternalVars();
  DescarregarPlugin(modulo);
}

// A single iteration, since the counters keep only the last one's times.
BENCHMARK_CAPTURE(LancamentoSalarios, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LancamentoSalarios, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
