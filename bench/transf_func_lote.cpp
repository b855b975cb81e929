// Batch branch transfer of 10,000 employees: the screen run as `folha run
// TnMoxDPTransfFuncFiliaisLote ... --botao Transferir` runs it (panel checks,
// the candidate list with its sheet numbers, the writing of FUNCLOCAL and
// TRANSFFUNCSAIDA rows in one transaction), against a yardstick that reads
// the same candidate rows with one SELECT per table and inserts the same
// rows with one prepared statement per table in one transaction. Reported:
// both times and their ratio (aim: at most 3), on embedded Firebird and,
// when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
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
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

constexpr int kContratos = 10000;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Builds company 1 with two branches, each with an organisation entry '01', and puts every
// contract in branch 1 from 2020-01-01. Branch 2 starts empty and is the destination of the
// transfer.
void Preparar() {
  for (const char* s : {"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
                        "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, REGISTROINFORMAT) VALUES (1, 1)",
                        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')",
                        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial')",
                        "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, FICHAREG) VALUES (1, 1, 1)",
                        "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, FICHAREG) VALUES (1, 2, 1)",
                        "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, TIPOCONTA) VALUES (1, 1, "
                        "'01', 2)",
                        "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, TIPOCONTA) VALUES (1, 2, "
                        "'01', 2)",
                        "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (1, 'Transferência')"})
    ExecutarSQLDireto(s);
  std::vector<std::vector<Variant>> pessoas, contratos, locais;
  for (int c = 1; c <= kContratos; ++c) {
    pessoas.push_back({c, "Funcionário " + std::to_string(c)});
    contratos.push_back({c, c});
    // The sheet number is the contract code as text, so the sheets 1 to 10000 are taken before the
    // transfer starts.
    locais.push_back({c, std::to_string(c)});
  }
  TTransacao t;
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :C, :P, 1, DATE '2020-01-01')",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
                  "FICHAREG, TIPOADMRAIS, TIPOADMCAGED, INDICATADM, TIPOADM) VALUES (1, :C, DATE '2020-01-01', 1, "
                  "'01', :F, 2, 10, 1, 1)",
                  locais);
  t.Commit();
}

// Undoes a transfer, whether done by the screen or by the yardstick. The rows from 2020-01-01
// stay, so all contracts are back in branch 1; TRANSFFUNCSAIDA can be emptied whole because
// Preparar puts nothing in it. The date must match the one in the request.
void Limpar() {
  ExecutarSQLDireto("DELETE FROM FUNCLOCAL WHERE DATATRANSF = DATE '2025-08-01'");
  ExecutarSQLDireto("DELETE FROM TRANSFFUNCSAIDA");
}

void TransferenciaLote(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  // Returning here needs no cleanup, since no plug-in, variable or setting has been touched yet.
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  SetarValorExternalVar("gCodigoEmpresa", "1");
  Preparar();
  // Nobody sits at the screen during a benchmark, so the answer to its question has to be
  // registered before the run.
  TnRespostasDialogo::Instancia().Adicionar("gravar todas as transferências", "Sim");
  // The list the screen writes out goes to a scratch folder.
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("bench-transflote-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  // A copy of the process-wide settings, put back after the loop so that the next benchmark does
  // not write to a folder that is gone.
  const TnConfigSaida saida = ConfigSaida();
  ConfigSaida().Pasta = pasta.string();
  double tela = 0, regua = 0;
  for (auto _ : state) {
    // Asks for the move of company 1 to branch 2, entry '01', on 1 August 2025. Building the
    // request is left out of the measured time.
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPTransfFuncFiliaisLote";
    p.Valores = {{"pTipo", "0"},           {"pDataTransferencia", "01/08/2025"}, {"pTipoTransferencia", "1"},
                 {"pCodigoEstabDestino", "2"}, {"pClassifOrganDestino", "01"},      {"pMotivoDestino", "1"}};
    p.Botoes = {"Transferir"};
    p.ConferirSelecao = false;
    auto inicio = Relogio::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    // Assigned, not added up: with more than one iteration the counters would show the last pass
    // only.
    tela = Ms(inicio);
    // Counting by the transfer date tells the new rows from the 10,000 loaded ones, which carry an
    // earlier date.
    const int gravadas =
        ExecutarSQL("SELECT COUNT(*) FROM FUNCLOCAL WHERE DATATRANSF = DATE '2025-08-01'")->Fields(0)->AsInteger();
    // A time counts only if the screen finished and wrote exactly one row per contract. The break,
    // rather than a return, lets the cleanup after the loop run; the yardstick's time is then
    // still 0 and the ratio is reported as 0.
    if (r.Codigo != csConcluido || gravadas != kContratos) {
      state.SkipWithError(("a tela não gravou as linhas: " + r.Mensagem).c_str());
      break;
    }
    // Takes the screen's rows away so that the yardstick inserts into the same starting state.
    Limpar();

    // The yardstick: the rows the list reads, one SELECT per table, and the
    // same rows written with one prepared statement per table.
    inicio = Relogio::now();
    {
      // The results are dropped at once; these queries are here for their cost, and the rows
      // written below are built from the contract codes alone.
      for (const char* s : {"SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, DATAADM FROM FUNCCONTRATO",
                            "SELECT CODIGOFUNCPESSOA, NOMEFUNC FROM FUNCPESSOA",
                            "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, LIVROREG, "
                            "FOLHALIVROREG, FICHAREG, TIPOADMRAIS, TIPOADMCAGED, INDICATADM, TIPOADM FROM FUNCLOCAL",
                            "SELECT CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN FROM ORGANOGRAMA",
                            "SELECT CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB FROM ESTAB"})
        ExecutarSQL(s);
      std::vector<std::vector<Variant>> locais, saidas;
      for (int c = 1; c <= kContratos; ++c) {
        // Each contract gets a sheet number one above its present one: contract 1 gets 2 and
        // contract 10000 gets 10001.
        locais.push_back({c, std::to_string(c + 1)});
        saidas.push_back({c});
      }
      // Both tables are written under one commit: the arrival in branch 2 in FUNCLOCAL and the
      // departure from branch 1 in TRANSFFUNCSAIDA.
      TTransacao t;
      ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAHORACADAST, DATATRANSF, CODIGOESTAB, "
                      "CLASSIFORGAN, TIPOADMRAIS, TIPOADMCAGED, FICHAREG, CODIGOMOTIVO, TIPOTRANSF, TIPOAFASTSEFIP, "
                      "TIPOAFASTRAIS, TIPOAFASTCAGED, INDICATADM, TIPOADM) VALUES (1, :C, CURRENT_TIMESTAMP, DATE "
                      "'2025-08-01', 2, '01', 4, 70, :F, 1, 1, 'N3', '31', '80', 1, 1)",
                      locais);
      ExecutarSQLLote("INSERT INTO TRANSFFUNCSAIDA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, "
                      "TIPOAFASTSEFIP) VALUES (1, :C, DATE '2025-08-01', 1, 'N1')",
                      saidas);
      t.Commit();
    }
    // Taken after the block closes, so the commit is part of the yardstick's time, while the
    // clearing that follows is not.
    regua = Ms(inicio);
    Limpar();
  }
  state.counters["tela_ms"] = tela;
  state.counters["regua_ms"] = regua;
  state.counters["razao"] = regua > 0 ? tela / regua : 0;
  ConfigSaida() = saida;
  std::error_code ec;
  // With the error code argument a folder that cannot be removed raises no exception, and the
  // remaining cleanup still runs.
  std::filesystem::remove_all(pasta, ec);
  // The answers and external variables outlive this function, so they are cleared before the next
  // database's run registers its own.
  TnRespostasDialogo::Instancia().Limpar();
  LimparExternalVars();
  DescarregarPlugin(modulo);
}

// Firebird and PostgreSQL run the same function, one pass each; the library's own time also
// includes the clearing and the yardstick, which is why the counters carry the separate figures.
BENCHMARK_CAPTURE(TransferenciaLote, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TransferenciaLote, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
