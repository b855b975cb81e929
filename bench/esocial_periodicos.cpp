// The monthly S-1200 and the S-1210 of a company of 10,000 contracts of the
// demo kind, generated through the periodic events generator and the eSocial
// writers (one transaction, data row and compressed XML per worker and
// event, the workers' payroll rows marked sent), against a yardstick in the
// same run that reads the same candidate rows with one SELECT per table and
// writes the same rows (the same XML bytes) with one prepared statement per
// table in one transaction; both times and their ratio are reported, on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/core/Config.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"

namespace {

using namespace pl;

// Workers in the demo company. Each has one contract, one person and one place of work, all
// numbered alike from 1.
constexpr int kContratos = 10000;

// Times are in milliseconds. In temposTela the field gerador holds the time of the whole screen,
// and transacoes is counted after the measured side, not after the yardstick.
struct TTempos {
  double gerador = 0, regua = 0;
  int transacoes = 0;
};
// Filled inside the benchmark loops and printed by main. A database that was not opened gets no
// entry, and so no line in the report.
std::map<TTipoCon, TTempos> tempos;
// The periodic events screen's run of S-1200, S-1210 and S-1299.
std::map<TTipoCon, TTempos> temposTela;

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }
// Eleven digits for the whole range in use, and different for each contract: 1 gives
// "10000000001", 10,000 gives "10000010000".
std::string Cpf(int c) { return std::to_string(10000000000LL + c); }

// Fills the database once per benchmark, before the loop and outside the timed intervals. Limpar
// later takes out only what the runs add, so these rows serve both sides.
void Preencher(TnDMConexao& con) {
  // Each contract's admission (S-2200) sent and processed, as eSocial
  // must know a bond before its pay: codes from the transactions' sequence.
  const std::int64_t admissao = PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", kContratos) - kContratos + 1;
  con.StartTransaction(1);
  TAutoExecBlockCommand b(&con, con.PegarTipoCon(), 1000);
  b.AddCommand("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')", Variant());
  b.AddCommand("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, 1, "
               "'11222333000181')",
               Variant());
  b.AddCommand("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, "
               "VERSAOLEIAUTEESOCIAL, MATRIZ) VALUES (1, DATE '2020-01-01', 1, 1, 99, 12, '1')",
               Variant());
  // The only pay period, July 2025. The generator's dates, the screen's pCompet and the
  // yardstick's queries point at this month, so they have to change together.
  b.AddCommand("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
               "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO) VALUES (1, 1, 1, DATE '2025-07-01', DATE '2025-07-01', "
               "DATE '2025-07-31', DATE '2025-07-31')",
               Variant());
  // The demo payroll's events: salary, overtime (earnings) and INSS
  // (deduction), with the establishment's tax allocation.
  b.AddCommand("INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, COMPETINICIAL, CODIGOLOTACAO) VALUES (1, 1, "
               "DATE '2020-01-01', 10)",
               Variant());
  // Three events, matched by number with the three amounts each contract gets below: the first two
  // are paid, the third is deducted.
  for (const auto& [ev, tipo, rubr] : {std::tuple{1, 1, 1001}, std::tuple{2, 2, 1002}, std::tuple{3, 3, 9201}})
    b.AddCommand("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL) VALUES (:C, 'Evento', "
                 ":T, :R)",
                 Variant{ev, tipo, rubr});
  for (int c = 1; c <= kContratos; ++c) {
    // The amounts vary with the contract so that the workers' pay is not all alike: contract 1
    // gets 2001 and contract 997 gets 2000, while the deduction runs from 180 to 192. Three rows
    // per contract make 30,000.
    for (const auto& [ev, ref, valor] :
         {std::tuple{1, 30.0, 2000.0 + c % 997}, std::tuple{2, 10.0, 150.25}, std::tuple{3, 0.0, 180.0 + c % 13}})
      b.AddCommand("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                   "REFEREVENTO, VALOREVENTO) VALUES (1, :C, 1, :E, :R, :V)",
                   Variant{c, ev, ref, valor});
    b.AddCommand("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:P, 'Trabalhador', :CPF)",
                 Variant{c, Cpf(c)});
    // The person's code equals the contract's, which makes a wrong join hard to see in this data;
    // the yardstick still goes through its map from contract to person.
    b.AddCommand("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                 "DATAADM, CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, :C, :P, 1, DATE '2018-02-01', 101, :M)",
                 Variant{c, c, "M" + std::to_string(c)});
    // Contract c takes code admissao + c - 1, so the loop uses up exactly the block reserved
    // above. The same code ties the transaction to its S-2200 data row.
    const Variant t(static_cast<long long>(admissao + c - 1));
    b.AddCommand("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, DATA) VALUES "
                 "(1, :T, 'S-2200', 8, DATE '2018-02-01')",
                 t);
    b.AddCommand("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, "
                 ":T, :C)",
                 Variant{t, c});
    b.AddCommand("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, :C, "
                 "DATE '2018-02-01', 1)",
                 Variant(c));
    // These rows decide who is a candidate: the yardstick walks them, and the flags for the two
    // events sent live here.
    b.AddCommand("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, GERARESOCIAL, "
                 "DATALOCAL) VALUES (1, :C, 1, 1, DATE '2018-02-01')",
                 Variant(c));
  }
  // Sends the commands the block still holds; it has to come before the Commit for them to be part
  // of it.
  b.ExecuteBlock();
  con.Commit(1);
  // The planner sees the filled tables, as on an office's database.
  AtualizarEstatisticas({"FUNCPERCALCULO", "FUNCCONTRATO", "FUNCPESSOA", "FUNCLOCAL", "PERIODOCALCULO",
                         "CALCULOEVENTO", "EVENTO", "ESOCIALTRANSACAO", "ESOCIALDADOSS2200"},
                        &con);
}

// The periodic events recorded taken out; the admissions stay.
void Limpar(TnDMConexao& con) {
  // Runs before each timed side, so that both start with the same tables. The deletes and the
  // update share one transaction.
  con.StartTransaction(1);
  for (const char* t : {"ESOCIALXML", "ESOCIALDADOSS1200", "ESOCIALDADOSS1210", "ESOCIALDADOSS1299"})
    ExecutarSQLDireto(std::string("DELETE FROM ") + t);
  // Comes after the rows that refer to a transaction by its code. The S-2200 ones are spared
  // because they are written only by Preencher, which is not called again.
  ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO WHERE EVENTO <> 'S-2200'");
  // Clears the marks a run leaves, so that the next one finds the workers as not yet sent.
  ExecutarSQLDireto("UPDATE FUNCPERCALCULO SET GEROUTRANSACAOESOCIAL1200 = 0, GEROUTRANSACAOESOCIAL1210 = 0");
  con.Commit(1);
}

// The periodic transactions recorded (the admissions aside).
int Periodicas() {
  // Must be read before the next Limpar, which deletes what it counts. For the screen the figure
  // also takes in the closing event.
  return ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO <> 'S-2200'")->Fields(0)->AsInteger();
}

// The yardstick: the same candidates read table by table and joined here,
// the same rows written with one prepared statement per table.
void Regua(TnDMConexao& con) {
  auto periodos = ExecutarSQL(
      "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '2025-07-01'");
  auto fpc = ExecutarSQL("SELECT CODIGOFUNCCONTR FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");
  // Contracts, people and places are read whole, with no join in SQL; the maps below do that work.
  auto contratos = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
  auto pessoas = ExecutarSQL("SELECT CODIGOFUNCPESSOA, CPFFUNC FROM FUNCPESSOA");
  auto locais = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOESTAB FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1");
  // They lead from contract to person, from person to CPF, and from contract to establishment.
  // Each key occurs once in this data; were a contract to have several places, the last one read
  // would stay.
  std::unordered_map<int, int> pessoaDe, estabDe;
  std::unordered_map<int, std::string> cpfDe;
  for (contratos->First(); !contratos->Eof(); contratos->Next())
    pessoaDe[contratos->Fields(0)->AsInteger()] = contratos->Fields(1)->AsInteger();
  for (pessoas->First(); !pessoas->Eof(); pessoas->Next())
    cpfDe[pessoas->Fields(0)->AsInteger()] = pessoas->Fields(1)->AsString();
  for (locais->First(); !locais->Eof(); locais->Next())
    estabDe[locais->Fields(0)->AsInteger()] = locais->Fields(1)->AsInteger();
  std::vector<std::vector<Variant>> transacoes, dados1200, dados1210, xmls, marcas;
  const int n = fpc->RecordCount();
  // One code for each worker and event. With 10,000 workers the block has 20,000: the S-1200 take
  // the first half and the S-1210 the second, since codigo keeps counting from one pass of the
  // outer loop to the next.
  std::int64_t codigo = PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", 2 * n) - 2 * n + 1;
  const Variant compet = D(2025, 7, 1), agora = Variant::FromDate(Now());
  // The published layouts built from one read of the payroll per table
  // (the builders' reading inside a batch).
  TnLoteGravacaoeSocial lote;
  // One pass per event over the same candidates. Nothing is written here; the rows are only
  // gathered.
  for (const char* evento : {"S-1200", "S-1210"}) {
    for (fpc->First(); !fpc->Eof(); fpc->Next(), ++codigo) {
      const int contrato = fpc->Fields(0)->AsInteger();
      // The [] look-ups would quietly give 0 or an empty text for a missing key; Preencher gives
      // every contract a person and a place, so that does not arise.
      const std::string cpf = cpfDe[pessoaDe[contrato]];
      TnTransacaoeSocial t;
      t.Empresa = 1;
      t.Evento = evento;
      t.Data = EncodeDate(2025, 7, 1);
      t.Dados = {{"COMPET", compet}, {"CPFFUNC", cpf}};
      // Only S-1200 carries this value, just as INDAPURACAO is a column of its data table and not
      // of the S-1210 one.
      if (t.Evento == "S-1200") t.Dados.emplace_back("INDAPURACAO", 1);
      t.Dados.emplace_back("CODIGOESTAB", estabDe[contrato]);
      TnContextoXMLeSocial c;
      // The context keeps a pointer to t, which lives for this pass only, so the XML has to be
      // built before the pass ends.
      c.Transacao = &t;
      c.Codigo = codigo;
      c.Versao = TneSocialVersaoLeiaute::nvlS01_03;
      c.TipoAmbiente = 1;
      c.NrInscEmpregador = "11222333";
      c.IdEvento = "ID1112223330000002025080112000000001";
      const Variant cod(static_cast<long long>(codigo));
      // Eleven values in the order of the placeholders of the ESOCIALTRANSACAO statement, from :E
      // to :ID.
      transacoes.push_back({1, cod, compet, 1, evento, 0, agora, 1, 12, estabDe[contrato], c.IdEvento});
      if (t.Evento == "S-1200") {
        dados1200.push_back({1, cod, compet, cpf, 1, estabDe[contrato]});
        // Added in the S-1200 pass alone, because the UPDATE sets the flags of both events at
        // once: 10,000 updates in place of 20,000.
        marcas.push_back({1, contrato});
      } else {
        dados1210.push_back({1, cod, compet, cpf, estabDe[contrato]});
      }
      // The XML is built and compressed within the yardstick's time, so the ratio does not charge
      // that work to the generator alone.
      xmls.push_back({1, cod, CompactarXML(t.Evento == "S-1200" ? MontarXMLS1200(c) : MontarXMLS1210(c))});
    }
  }
  // Opened after reading and building are done, so it covers only the five batch statements and
  // the commit.
  con.StartTransaction(1);
  // The transactions go in first, since the data and XML rows written next carry their codes.
  ExecutarSQLLote(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, DATA, OPERACAO, EVENTO, STATUS, "
      "DATAHORALCTO, ORIGEMDADO, VERSAOLEIAUTEESOCIAL, CODIGOESTAB, IDEVENTO) VALUES (:E, :C, :D, :O, :EV, :S, :H, "
      ":OR, :V, :ES, :ID)",
      transacoes, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "
                  "INDAPURACAO, CODIGOESTAB) VALUES (:E, :C, :D, :CPF, :I, :ES)",
                  dados1200, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "
                  "CODIGOESTAB) VALUES (:E, :C, :D, :CPF, :ES)",
                  dados1210, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (:E, :C, :X)", xmls,
                  &con);
  ExecutarSQLLote("UPDATE FUNCPERCALCULO SET GEROUTRANSACAOESOCIAL1200 = 1, GEROUTRANSACAOESOCIAL1210 = 1 WHERE "
                  "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOPERCALCULO = 1",
                  marcas, &con);
  con.Commit(1);
}

// Times the generator called directly, without the screen. The order matters: clean, run, count,
// clean again, then the yardstick.
void Periodicos(benchmark::State& state, TTipoCon tipo) {
  // No database comes back when no PostgreSQL server is named; the benchmark is then reported as
  // skipped.
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  // The clock is held at noon on 10 August 2025 (0.5 is half a day), after the month being sent,
  // so results do not depend on the day of the run.
  SetDataHoraFixa(EncodeDate(2025, 8, 10) + 0.5);
  eSocialMox().AtualizarEmpresas();
  Preencher(con);
  for (auto _ : state) {
    Limpar(con);
    const auto t0 = std::chrono::steady_clock::now();
    staffdesk::TnmoxOGerarEventosIniciaisPeriodicos g(
        staffdesk::TnmoxOGerarEventosIniciaisPeriodicos::TListaMensagem{nullptr});
    g.SetEventosSelecionados("12001;1210");
    g.SetEmpresas("1");
    g.SetCompetInicial(EncodeDate(2025, 7, 1));
    // The whole of July, which holds the period made by Preencher.
    g.SetDataInicial(EncodeDate(2025, 7, 1));
    g.SetDataFinal(EncodeDate(2025, 7, 31));
    staffdesk::ExecutarGeradorEventosPeriodicos(g);
    const auto t1 = std::chrono::steady_clock::now();
    tempos[tipo].gerador = std::chrono::duration<double, std::milli>(t1 - t0).count();
    tempos[tipo].transacoes = Periodicas();
    // Removes the generator's rows and marks, leaving the yardstick the state the generator had.
    Limpar(con);
    const auto t2 = std::chrono::steady_clock::now();
    Regua(con);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  // Ends the held clock, so that it does not carry over to the next benchmark of this process.
  SetDataHoraFixa(0);
  FecharConexao();
}

// The screen as the host runs it (the closing question answered "Sim"),
// against the same yardstick (the one closing row left out of it).
void Tela(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  // The screen is asked for by name further down, so the plugin that holds it must be loaded
  // first. It is unloaded last, after the connection is closed.
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  // With a standing answer the closing question does not wait for a person. It is cleared at the
  // end, as the answers belong to a shared instance.
  TnRespostasDialogo::Instancia().SetPadrao(TnRespostaPadrao::Sim);
  SetDataHoraFixa(EncodeDate(2025, 8, 10) + 0.5);
  eSocialMox().AtualizarEmpresas();
  Preencher(con);
  for (auto _ : state) {
    Limpar(con);
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPeSocialGerarEventosIniciaisPeriodicos";
    p.ConferirSelecao = false;
    // The same month and events as the direct run, given as the text a user would enter, with the
    // closing added.
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pCompet", "07/2025"}, {"pEventoInicialPeriodico", "12001;1210;12991"}};
    const auto t0 = std::chrono::steady_clock::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    const auto t1 = std::chrono::steady_clock::now();
    // A screen that ends in another state marks the run as failed, with its own message as the
    // reason.
    if (r.Codigo != csConcluido) state.SkipWithError(r.Mensagem.c_str());
    temposTela[tipo].gerador = std::chrono::duration<double, std::milli>(t1 - t0).count();
    temposTela[tipo].transacoes = Periodicas();
    Limpar(con);
    const auto t2 = std::chrono::steady_clock::now();
    Regua(con);
    const auto t3 = std::chrono::steady_clock::now();
    temposTela[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  SetDataHoraFixa(0);
  TnRespostasDialogo::Instancia().Limpar();
  FecharConexao();
  if (modulo) DescarregarPlugin(modulo);
}

}  // namespace

// A single iteration each, as one pass handles 10,000 workers and the time maps keep only the
// latest pass.
BENCHMARK_CAPTURE(Tela, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tela, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Periodicos, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Periodicos, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

// A main of its own, in place of the library's macro, so that the summary can be printed once the
// benchmarks are over.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The ratio is the generator's time over the yardstick's: 3,000 ms against 2,000 ms prints 1.50.
  // With no yardstick time it prints 0.00 and avoids the division.
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d contratos, %d transações, gerador %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kContratos, t.transacoes, t.gerador, t.regua,
                t.regua > 0 ? t.gerador / t.regua : 0.0);
  // Same layout for the screen's runs; t.gerador here is the time of the screen from request to
  // result.
  for (const auto& [tipo, t] : temposTela)
    std::printf("%s: tela, %d contratos, %d transações, tela %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kContratos, t.transacoes, t.gerador, t.regua,
                t.regua > 0 ? t.gerador / t.regua : 0.0);
  return 0;
}
