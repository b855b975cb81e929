// The ideDmDev batch of S-1210 for a period of 10,000 contracts through its
// desktop screen (suggested from the masks, then saved with the save
// action), against a yardstick in the same run that reads the same
// contract and period rows with one SELECT per table, applies the same
// masks and deletes and inserts the same ESOCIALIDEDMDEVS1210 rows with one
// prepared statement each in one transaction; both times and their ratio
// are reported, on embedded Firebird and, when FOLHA_PG names a server, on
// PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"

namespace {

using namespace pl;

// Contract codes run from 1 to this number, and each contract uses the same number as its person
// code.
constexpr int kContratos = 10000;
// Regua does not read the masks but builds the same texts by hand, so a change here must be
// repeated there. The 8 is the zero-padded width: contract 42 gives DM00000042.
const char kMensal[] = "DM@CODIGOFUNCCONTR(8)";
// Has no width, so the numbers go in unpadded: company 1 and contract 42 give R1-42.
const char kRescisao[] = "R@CODIGOEMPRESA-@CODIGOFUNCCONTR";

// Times in milliseconds, plus the number of rows the screen saved. The row count is taken from the
// screen's run, not from the yardstick's.
struct TTempos {
  double tela = 0, regua = 0;
  int linhas = 0;
};
// Filled during the runs and read by main once they are over; a database kind that was skipped has
// no entry.
std::map<TTipoCon, TTempos> tempos;

// Everything is inserted in one transaction: the company, its May 2025 period, then people,
// contracts and the link of each contract to the period.
void Preencher(TnDMConexao& con) {
  con.StartTransaction(1);
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
  ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO) "
                    "VALUES (1, 1, 1, DATE '2025-05-01', DATE '2025-06-05')");
  std::vector<std::vector<Variant>> pessoas, contratos, periodos;
  for (int c = 1; c <= kContratos; ++c) {
    // Adding c to 10000000000 keeps each CPF at eleven digits and distinct. Its check digits are
    // not calculated.
    pessoas.push_back({c, std::to_string(10000000000LL + c)});
    // Every tenth contract ends on 20 May 2025, inside the month of the period. That gives 1000 of
    // the 10000 contracts a termination identifier and leaves it null for the rest.
    contratos.push_back({c, c, c % 10 == 0 ? Variant::FromDate(EncodeDate(2025, 5, 20)) : Variant::Null(),
                         "M" + std::to_string(c)});
    periodos.push_back({c});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:P, 'Pessoa', :C)", pessoas,
                  &con);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM, DATADEM, MATRICULAESOCIAL) VALUES (1, :C, :P, 1, DATE '2020-01-01', :D, :M)",
                  contratos, &con);
  ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :C, 1)",
                  periodos, &con);
  con.Commit(1);
  // Gives the PostgreSQL planner real row counts for the tables just loaded; without them its
  // plans would rest on guesses.
  if (con.PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* t : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCPERCALCULO"}) ExecutarSQLDireto(std::string("ANALYZE ") + t);
}

// Fills with zeros on the left and does not cut: Pad(42, 8) gives 00000042, while a number already
// wider comes back whole. The size test also keeps the unsigned subtraction from wrapping round.
// Meant for numbers that are not negative, as zeros would land before a minus sign.
std::string Pad(int v, int largura) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < largura) s.insert(0, largura - s.size(), '0');
  return s;
}

// The same rows, read and written plainly.
void Regua(TnDMConexao& con) {
  auto periodo = ExecutarSQL("SELECT CODIGOTIPOCALC, DATAPGTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND "
                             "CODIGOPERCALCULO = 1");
  auto fpc = ExecutarSQL("SELECT CODIGOFUNCCONTR FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 "
                         "ORDER BY CODIGOFUNCCONTR");
  auto fc = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA, MATRICULAESOCIAL, DATADEM FROM FUNCCONTRATO WHERE "
                        "CODIGOEMPRESA = 1");
  auto fp = ExecutarSQL("SELECT CODIGOFUNCPESSOA, CPFFUNC FROM FUNCPESSOA");
  auto ide = ExecutarSQL("SELECT CODIGOFUNCCONTR, IDEDMDEVMENSAL FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOEMPRESA = 1 AND "
                         "CODIGOPERCALCULO = 1");
  // Maps a contract code to its registration and to whether it has a termination date. Looking
  // codes up here replaces one query per contract.
  std::map<int, std::pair<std::string, bool>> contratos;
  for (fc->First(); !fc->Eof(); fc->Next())
    contratos[fc->Fields(0)->AsInteger()] = {fc->Fields(2)->AsString(), !fc->Fields(3)->IsNull()};
  std::vector<std::vector<Variant>> apagar, inserir;
  // The period's rows decide what is written, not the contract table. A code absent from the map
  // would be added by operator[] as not terminated.
  for (fpc->First(); !fpc->Eof(); fpc->Next()) {
    const int c = fpc->Fields(0)->AsInteger();
    const bool demitido = contratos[c].second;
    apagar.push_back({c});
    inserir.push_back({c, "DM" + Pad(c, 8), demitido ? Variant("R1-" + std::to_string(c)) : Variant::Null()});
  }
  // Deleting before inserting lets a period be written again without doubling its rows. Sharing
  // one transaction means that readers do not see the period with its old rows gone and the new
  // ones missing.
  con.StartTransaction(1);
  ExecutarSQLLote("DELETE FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C AND "
                  "CODIGOPERCALCULO = 1",
                  apagar, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
                  "IDEDMDEVMENSAL, IDEDMDEVRESCISAO) VALUES (1, :C, 1, :M, :R)",
                  inserir, &con);
  con.Commit(1);
}

// Commits on its own, so that both the screen and the yardstick start from an empty table.
void Limpar(TnDMConexao& con) {
  con.StartTransaction(1);
  ExecutarSQLDireto("DELETE FROM ESOCIALIDEDMDEVS1210");
  con.Commit(1);
}

// Connection, plugin and base data are prepared once, outside the loop. Inside it, only the
// stretches t0-t1 and t2-t3 reach the printed figures; the clearing and the count lie between
// them.
void IdeDmDev(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  Preencher(con);
  for (auto _ : state) {
    Limpar(con);
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPGerareSocialIdeDmDevS1210";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", "1"},
                 {"pCodigoPerCalculo", "1"},
                 {"pMascaraIdeDmDevMensal", kMensal},
                 {"pMascaraIdeDmDevResc", kRescisao}};
    // Filling in the values alone only suggests identifiers; this action is what stores them.
    p.Botoes = {"actGravar"};
    const auto t0 = std::chrono::steady_clock::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    const auto t1 = std::chrono::steady_clock::now();
    // Finishing without an error is not enough: the success message must also appear in the
    // screen's output, as proof that the save took place. On failure the output text is added to
    // the error to show what the screen said.
    if (r.Codigo != csConcluido || r.Arvore.ParaTexto().find("Registros Gravados com Sucesso.") == std::string::npos)
      state.SkipWithError((r.Mensagem + r.Arvore.ParaTexto()).c_str());
    tempos[tipo].tela = std::chrono::duration<double, std::milli>(t1 - t0).count();
    // Must be read before the next Limpar, which removes the rows. One row per contract is
    // expected, so 10000.
    tempos[tipo].linhas = ExecutarSQL("SELECT COUNT(*) FROM ESOCIALIDEDMDEVS1210")->Fields(0)->AsInteger();
    Limpar(con);
    const auto t2 = std::chrono::steady_clock::now();
    Regua(con);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  // The connection is closed while the plugin is still loaded. The handle is tested because a
  // plugin that did not load has nothing to unload.
  FecharConexao();
  if (modulo) DescarregarPlugin(modulo);
}

}  // namespace

// A single iteration, as one pass already handles all the contracts and must be preceded by
// clearing the table.
BENCHMARK_CAPTURE(IdeDmDev, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdeDmDev, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Comparing the ratios is steadier than comparing times, because both sides ran on the same
  // machine against the same database.
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d contratos, %d identificadores gravados, tela %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kContratos, t.linhas, t.tela, t.regua,
                t.regua > 0 ? t.tela / t.regua : 0.0);
  return 0;
}
