// Remuneration bands for 10,000 contracts: the band entry run as `folha run
// TnmoxDPLancamentoFaixaRemun pOpcaoFuncionarios=1 pCompetInicial=03/2025
// --grade FILE --botao actGravar` runs it (the contracts without a band from
// the competence suggested, the file applied through the grid's edit path,
// each row checked and all written in one transaction), against inserting
// the same 10,000 FAIXAREMUN rows with one prepared statement in one
// transaction. Reported: both times and their ratio (aim: at most 4), on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Variant.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace {

using namespace pl;
namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

// Sizes the seed rows, the grid file, the prepared rows and the expected count alike, so both
// sides of the ratio write contracts 1 to 10,000.
constexpr int kContratos = 10000;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Needs the test database already open. Contract c belongs to person c and gets one location row;
// the company row goes in before the transaction that holds the three batches.
void Preparar() {
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  std::vector<std::vector<Variant>> pessoas, contratos, locais;
  for (int c = 1; c <= kContratos; ++c) {
    pessoas.push_back({c, "Funcionário " + std::to_string(c)});
    contratos.push_back({c, c});
    locais.push_back({c});
  }
  TTransacao t;
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :C, :P, 1, DATE '2020-01-01')",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
                  "VALUES (1, :C, DATE '2020-01-01', 1, '01')",
                  locais);
  t.Commit();
}

// Prepares the database once, then times the screen and the batch on the same table, deleting the
// rows in between. When Novo yields no database it skips before there is anything to clear up.
void LancamentoFaixas(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  SetarValorExternalVar("gCodigoEmpresa", "1");
  SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  SetarValorExternalVar("gUTILFAIXAREMUN", "1");
  Preparar();
  const fs::path dir = fs::temp_directory_path() / ("bench-faixaremun-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string arquivo = (dir / "faixas.csv").string();
  {
    // The block closes the stream, so the whole file is written out before the screen opens it.
    std::ofstream f(arquivo);
    f << "CodigoFuncContr;CodigoEvento;Avaliar;FaixaRemuneracao\n";
    // Contract 1 gives 1;900;3;1001,50, the amount the prepared rows hold as 1000 + 1 + 0.5.
    for (int c = 1; c <= kContratos; ++c) f << c << ";900;3;" << 1000 + c << ",50\n";
  }
  std::vector<std::vector<Variant>> linhas;
  for (int c = 1; c <= kContratos; ++c) linhas.push_back({c, 1000 + c + 0.5});
  const char* insert =
      "INSERT INTO FAIXAREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, COMPETFINAL, CODIGOEVENTO, AVALIAR, "
      "VALORFAIXA) VALUES (1, :C, DATE '2025-03-01', NULL, 900, '3', :V)";

  double tela = 0, lote = 0;
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnmoxDPLancamentoFaixaRemun";
    p.Valores = {{"pOpcaoFuncionarios", "1"}, {"pCompetInicial", "03/2025"}};
    p.Grades = {{"", arquivo}};
    p.Botoes = {"actGravar"};
    auto inicio = Relogio::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    tela = Ms(inicio);
    // Counted after the clock stops; a run that finished but wrote fewer rows would otherwise
    // yield too good a ratio.
    const int gravadas =
        ExecutarSQL("SELECT COUNT(*) FROM FAIXAREMUN WHERE COMPETINICIAL = DATE '2025-03-01'")->Fields(0)->AsInteger();
    if (r.Codigo != csConcluido || gravadas != kContratos) {
      state.SkipWithError(("a tela não gravou as linhas: " + r.Mensagem).c_str());
      break;
    }
    // The batch writes the same contracts, event and competence, so the screen's rows must go
    // first.
    ExecutarSQLDireto("DELETE FROM FAIXAREMUN WHERE COMPETINICIAL = DATE '2025-03-01'");

    inicio = Relogio::now();
    {
      TTransacao t;
      ExecutarSQLLote(insert, linhas);
      t.Commit();
    }
    // Read after the block so that the time covers the commit and the end of the transaction
    // object.
    lote = Ms(inicio);
    ExecutarSQLDireto("DELETE FROM FAIXAREMUN WHERE COMPETINICIAL = DATE '2025-03-01'");
  }
  state.counters["tela_ms"] = tela;
  state.counters["insert_ms"] = lote;
  // A failed run leaves lote at 0 and the ratio is then reported as 0 instead of dividing. 400 ms
  // against 100 ms gives 4.
  state.counters["razao"] = lote > 0 ? tela / lote : 0;
  std::error_code ec;
  fs::remove_all(dir, ec);
  LimparExternalVars();
  DescarregarPlugin(modulo);
}

// The library's own time covers the whole loop body, with the count and the deletes, so the
// counters carry the two times to compare.
BENCHMARK_CAPTURE(LancamentoFaixas, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LancamentoFaixas, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
