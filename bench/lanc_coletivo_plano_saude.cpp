// Collective health-plan entry of a new plan for 5,000 employees with two
// dependants each: the screen run as `folha run TnmoxDPLancColetivoPlanoSaude
// pTipo=0 ... -p pGrid=@FILE --botao actGravar` runs it (selection, valuation
// by age band, save employee by employee), against inserting the same 15,000
// history rows with prepared statements in one transaction. Reported: both
// times and their ratio (aim: at most 5), on embedded Firebird and, when
// FOLHA_PG names a server, on PostgreSQL. With FOLHA_BENCH_DESPEJO set to a
// folder, the rows the screen wrote and its notice tree go there, one text
// file per database, to compare the results of two builds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

constexpr int kTitulares = 5000;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preparar() {
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (20, 'Operadora')");
  std::vector<std::vector<Variant>> pessoas, contratos, dependentes;
  for (int c = 1; c <= kTitulares; ++c) {
    pessoas.push_back({c, "Funcionário " + std::to_string(c)});
    contratos.push_back({c, c});
    for (int d = 1; d <= 2; ++d) dependentes.push_back({c, d, "Dependente " + std::to_string(d)});
  }
  TTransacao t;
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC) VALUES (:P, :N, DATE '1990-01-01')",
                  pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :C, :P, 1, DATE '2020-01-01')",
                  contratos);
  std::vector<std::vector<Variant>> locais;
  for (int c = 1; c <= kTitulares; ++c) locais.push_back({c});
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "
                  "VALUES (1, :C, DATE '2020-01-01', 1)",
                  locais);
  ExecutarSQLLote("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "
                  "PARENTESCO) VALUES (1, :C, :D, :N, DATE '2015-01-01', 1)",
                  dependentes);
  t.Commit();
}

// The written rows, in key order, and the run's notices.
void Despejar(const TnResultadoExecucao& r, const char* base) {
  const char* pasta = std::getenv("FOLHA_BENCH_DESPEJO");
  if (!pasta || !*pasta) return;
  std::ofstream f(std::string(pasta) + "/" + base + ".txt");
  auto linhas = [&](const char* sql, int colunas) {
    auto ds = ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < colunas; ++i) f << (i ? ";" : "") << ds->Fields(i)->AsString();
      f << "\n";
    }
  };
  linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, DATAFINAL, VALOR, VALORBENFEMP, "
         "DESCRICAO, FORMAENVIO FROM FUNCPLANOSAUDE ORDER BY 1, 2, 3, 4",
         9);
  linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND, VALOR, VALORBENFEMP, "
         "DESCRICAO FROM FUNCPLANOSAUDEDEPEND ORDER BY 1, 2, 3, 4, 5",
         8);
  f << ResultadoParaJson(r) << "\n";
}

void Limpar() {
  ExecutarSQLDireto("DELETE FROM FUNCPLANOSAUDEDEPEND");
  ExecutarSQLDireto("DELETE FROM FUNCPLANOSAUDE");
}

void LancamentoColetivoPlanoSaude(benchmark::State& state, TTipoCon tipo) {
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
  const fs::path dir = fs::temp_directory_path() / ("bench-planosaude-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string faixas = (dir / "faixas.csv").string();
  std::ofstream(faixas) << "De;Ate;ValorEmpregado;ValorEmpresa;ValorDependente;ValorEmpresaDependente\n"
                           "0;17;100;50;40;20\n18;99;300;150;60;30\n";
  std::vector<std::vector<Variant>> titulares, dependentes;
  for (int c = 1; c <= kTitulares; ++c) {
    titulares.push_back({c, 300.0, 150.0});
    for (int d = 1; d <= 2; ++d) dependentes.push_back({c, d, 40.0, 20.0});
  }

  double tela = 0, lote = 0;
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnmoxDPLancColetivoPlanoSaude";
    p.Valores = {{"pTipo", "0"}, {"pDataInicial", "01/08/2025"}, {"pCodigoOutEmp", "20"}, {"pGrid", "@" + faixas}};
    p.Botoes = {"actGravar"};
    auto inicio = Relogio::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    tela = Ms(inicio);
    const int gravadas = ExecutarSQL("SELECT COUNT(*) FROM FUNCPLANOSAUDE")->Fields(0)->AsInteger() +
                         ExecutarSQL("SELECT COUNT(*) FROM FUNCPLANOSAUDEDEPEND")->Fields(0)->AsInteger();
    if (r.Codigo != csConcluido || gravadas != 3 * kTitulares) {
      state.SkipWithError(("a tela não gravou as linhas: " + r.Mensagem).c_str());
      break;
    }
    Despejar(r, tipo == TTipoCon::FireBird ? "firebird" : "postgresql");
    Limpar();

    inicio = Relogio::now();
    {
      TTransacao t;
      ExecutarSQLLote("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, VALOR, "
                      "VALORBENFEMP, FORMAENVIO) VALUES (1, :C, 20, DATE '2025-08-01', :V, :B, 1)",
                      titulares);
      ExecutarSQLLote("INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, "
                      "CODIGODEPEND, VALOR, VALORBENFEMP) VALUES (1, :C, 20, DATE '2025-08-01', :D, :V, :B)",
                      dependentes);
      t.Commit();
    }
    lote = Ms(inicio);
    Limpar();
  }
  state.counters["tela_ms"] = tela;
  state.counters["insert_ms"] = lote;
  state.counters["razao"] = lote > 0 ? tela / lote : 0;
  std::error_code ec;
  fs::remove_all(dir, ec);
  LimparExternalVars();
  DescarregarPlugin(modulo);
}

BENCHMARK_CAPTURE(LancamentoColetivoPlanoSaude, firebird, TTipoCon::FireBird)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LancamentoColetivoPlanoSaude, postgresql, TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
