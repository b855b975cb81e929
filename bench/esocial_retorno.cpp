// Processing the stored returns of 200 batches of 50 S-1200 events each
// (10,000 events with their S-5001 totals) through the returned-XML screen,
// against a yardstick in the same run that reads the same stored batches
// with one SELECT, expands and loads the same XML texts with the plain
// document load and writes the same rows with one prepared statement per
// table in one transaction; both times and their ratio are reported, on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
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
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"

namespace {

using namespace pl;

// Together 10,000 events. Event codes are lot * 100 + k, so more than 100 events per batch would
// make codes repeat: batch 1 event 101 and batch 2 event 1 would both be 201.
constexpr int kLotes = 200;
constexpr int kEventos = 50;

// Times in milliseconds and the number of S-5001 headers found after the screen ran. They live
// outside the benchmark because main prints them once the library has finished.
struct TTempos {
  double tela = 0, regua = 0;
  int eventos = 0;
};
// An entry appears when a database is first measured, so a database that was skipped prints no
// line.
std::map<TTipoCon, TTempos> tempos;

// Fixed prefix of 26 characters plus two zero-padded numbers of five digits: 36 characters, which
// fit the buffer with the terminator. Batch 1, event 2 ends in 0000100002. The padding keeps the
// length constant, which the cut at position 17 in RetornoDoLote relies on.
std::string Id(int lote, int k) {
  char b[40];
  std::snprintf(b, sizeof b, "ID111222333000000202508051%05d%05d", lote, k);
  return b;
}
// Eleven digits, different for each event: batch 1, event 2 gives 10000000102.
std::string Cpf(int lote, int k) { return std::to_string(10000000000LL + lote * 100 + k); }

// Writes one batch's whole return as text. Each event carries its own return and its S-5001
// totals, with one establishment, one category, two contribution bases and one reference period.
// Regua reads exactly that shape, so a second establishment or category added here would need a
// loop there.
std::string RetornoDoLote(int lote) {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/"
                  "eventos/envio/retornoProcessamento/v1_3_0\"><retornoProcessamentoLoteEventos><status><cdResposta>"
                  "201</cdResposta><descResposta>ok</descResposta></status><retornoEventos>";
  for (int k = 1; k <= kEventos; ++k) {
    // The same identifier goes on the event, on its return and on its totals. The receipt is
    // "1.1." plus the identifier from position 17 on, so batch 1, event 2 gets
    // 1.1.2025080510000100002 in both the return and the totals.
    const std::string id = Id(lote, k), cpf = Cpf(lote, k);
    x += "<evento Id=\"" + id + "\"><retornoEvento><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
         "retornoEvento/v1_2_1\"><retornoEvento Id=\"" + id + "\"><ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333"
         "</nrInsc></ideEmpregador><processamento><cdResposta>201</cdResposta><descResposta>Sucesso.</descResposta>"
         "</processamento><recibo><nrRecibo>1.1." + id.substr(17) + "</nrRecibo><hash>A</hash></recibo>"
         "</retornoEvento></eSocial></retornoEvento><tot tipo=\"S5001\"><eSocial xmlns=\"http://www.esocial.gov.br/"
         "schema/evt/evtBasesTrab/v_S_01_03_00\"><evtBasesTrab Id=\"" + id + "\"><ideEvento><nrRecArqBase>1.1." +
         id.substr(17) + "</nrRecArqBase><indApuracao>1</indApuracao><perApur>2025-07</perApur></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador><ideTrabalhador><cpfTrab>" +
         cpf + "</cpfTrab></ideTrabalhador><infoCpCalc><tpCR>108201</tpCR><vrCpSeg>330.00</vrCpSeg><vrDescSeg>"
         "330.00</vrDescSeg></infoCpCalc><infoCp><classTrib>99</classTrib><ideEstabLot><tpInsc>1</tpInsc><nrInsc>"
         "11222333000181</nrInsc><codLotacao>1</codLotacao><infoCategIncid><matricula>" + std::to_string(k) +
         "</matricula><codCateg>101</codCateg><infoBaseCS><ind13>0</ind13><tpValor>11</tpValor><valor>3000.00"
         "</valor></infoBaseCS><infoBaseCS><ind13>0</ind13><tpValor>31</tpValor><valor>330.00</valor></infoBaseCS>"
         "<infoPerRef><perRef>2025-07</perRef><detInfoPerRef><ind13>0</ind13><tpVrPerRef>11</tpVrPerRef><vrPerRef>"
         "3000.00</vrPerRef></detInfoPerRef></infoPerRef></infoCategIncid></ideEstabLot></infoCp></evtBasesTrab>"
         "</eSocial></tot></evento>";
  }
  return x + "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";
}

// Stores what the screen will process: 200 batch rows and 10,000 event rows in ESOCIALTRANSACAO,
// one S-1200 data row per event and one compressed return per batch. A single transaction covers
// it, committed before the statistics are taken.
void Preencher(TnDMConexao& con) {
  con.StartTransaction(1);
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
  std::vector<std::vector<Variant>> transacoes, dados, xmls;
  // The first of July 2025 agrees with the perApur written into the totals and falls inside the
  // period the screen is asked for.
  const Variant julho = Variant::FromDate(EncodeDate(2025, 7, 1));
  for (int l = 1; l <= kLotes; ++l) {
    // Batch codes start at 1000001, well above the highest event code, 200 * 100 + 50 = 20050, so
    // the two kinds share the table without clashing.
    const long long lote = 1000000LL + l;
    // The batch row goes in ahead of its events, which point to it through their last value. It
    // has operation 6 and neither an event identifier nor a batch of its own.
    transacoes.push_back({lote, julho, 6, "ENVIOLOTEEVENTOS", 8, Variant::Null(), Variant::Null()});
    // Stored compressed, hence the DescompactarXML in Regua before the text is loaded.
    xmls.push_back({lote, Variant(CompactarXML(RetornoDoLote(l)))});
    for (int k = 1; k <= kEventos; ++k) {
      // Batch 2, event 7 becomes transaction 207.
      const long long c = static_cast<long long>(l) * 100 + k;
      // Id(l, k) is the call that also wrote the identifier into the XML; this equality is what
      // ties a returned event to its transaction.
      transacoes.push_back({c, julho, 1, "S-1200", 8, Id(l, k), lote});
      dados.push_back({c, julho, Cpf(l, k)});
    }
  }
  ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, OPERACAO, "
                  "EVENTO, STATUS, IDEVENTO, CODIGOESOCIALTRANSACAOLOTE) VALUES (1, :C, 1, :D, :O, :E, :S, :I, :L)",
                  transacoes, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "
                  "INDAPURACAO) VALUES (1, :C, :D, :CPF, 1)",
                  dados, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XMLRETORNO) VALUES (1, :C, :X)",
                  xmls, &con);
  con.Commit(1);
  // a server's tables carry their statistics, as autovacuum keeps them
  if (con.PegarTipoCon() == TTipoCon::PostgreSQL) for (const char* t : {"ESOCIALTRANSACAO", "ESOCIALDADOSS1200", "ESOCIALXML"}) ExecutarSQLDireto(std::string("ANALYZE ") + t);
}

// Ordered from the innermost detail to the event header, the exact reverse of Regua's inserts, so
// Limpar removes detail rows before the rows they belong to.
const char* const kTabelas[] = {"ESOCIALRET5001INFOPERREF", "ESOCIALRET5001INFOBASECS", "ESOCIALRET5001INFOCATEGINCID",
                                "ESOCIALRET5001IDEESTABLOT", "ESOCIALRET5001INFOCPCALC", "ESOCIALEVENTORETORNO5001"};

// Brings the database back to the same starting point before the screen and again before the
// yardstick. STATUS is left alone: Preencher stores 8 and Regua writes 8 again.
void Limpar(TnDMConexao& con) {
  con.StartTransaction(1);
  for (const char* t : kTabelas) ExecutarSQLDireto(std::string("DELETE FROM ") + t);
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET RECIBO = NULL, CODIGORESPOSTAESOCIAL = NULL");
  con.Commit(1);
}

Variant Txt(const TnXMLNode& n, const char* p) { return Variant(n.Value(p)); }
// Same path reading as Txt, but the text, such as "3000.00", is converted to a currency value
// before it is bound to an amount column.
Variant Num(const TnXMLNode& n, const char* p) { return Variant(GetCurrencyFromXML(Variant(n.Value(p)))); }

// The same rows, written plainly: one SELECT, the documents loaded, one
// prepared statement per table, one transaction.
void Regua(TnDMConexao& con) {
  auto ds = ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO, XMLRETORNO FROM ESOCIALXML WHERE CODIGOEMPRESA = 1 ORDER BY 1");
  // Loads the transaction code of each event identifier with one query, instead of a look-up per
  // event. Batch rows are left out because they have no identifier to serve as key.
  std::map<std::string, long long> porId;
  auto ids = ExecutarSQL("SELECT IDEVENTO, CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                         "OPERACAO <> 6");
  for (ids->First(); !ids->Eof(); ids->Next()) porId[ids->Fields(0)->AsString()] = ids->Fields(1)->AsLargeInt();
  std::vector<std::vector<Variant>> upd, cab, est, cat, base, per, cp;
  const Variant julho = Variant::FromDate(EncodeDate(2025, 7, 1));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // A document per batch, so 200 loads yield the 10,000 events.
    TnXMLDocument doc;
    doc.LoadFromText(DescompactarXML(ds->Fields(1)->AsString()));
    for (const TnXMLNode& ev : doc.Node("eSocial/retornoProcessamentoLoteEventos/retornoEventos").ChildNodes("evento")) {
      // operator[] would answer 0 for an identifier not in the map. Preencher writes rows and XML
      // from the same Id function, so each lookup here finds its code.
      const Variant T(porId[ev.Attribute("Id")]);
      // Steps through the embedded eSocial root: the outer retornoEvento wraps that root, which
      // holds a second element of the same name with the receipt and response code. front() needs
      // the wrapper to have a child.
      const TnXMLNode re = ev.ChildNode("retornoEvento").ChildNodes().front().ChildNode("retornoEvento");
      upd.push_back({8, Txt(re, "recibo/nrRecibo"), Txt(re, "processamento/cdResposta"), T});
      const TnXMLNode b = ev.ChildNode("tot").ChildNodes().front().ChildNode("evtBasesTrab");
      // The period is bound as the date julho, since the XML holds it as the text "2025-07".
      cab.push_back({T, Variant(b.Attribute("Id")), Txt(b, "ideEvento/nrRecArqBase"), julho,
                     Txt(b, "ideTrabalhador/cpfTrab"), Txt(b, "infoCp/classTrib")});
      cp.push_back({T, Txt(b, "infoCpCalc/tpCR"), Num(b, "infoCpCalc/vrCpSeg"), Num(b, "infoCpCalc/vrDescSeg")});
      const TnXMLNode e = b.Node("infoCp/ideEstabLot");
      est.push_back({T, Txt(e, "nrInsc"), Txt(e, "codLotacao")});
      const TnXMLNode c = e.ChildNode("infoCategIncid");
      cat.push_back({T, Txt(c, "matricula"), Txt(c, "codCateg")});
      // Restarts for each event, so the base of type 11 gets SEQ 1 and that of type 31 gets SEQ 2,
      // giving 20,000 rows in all.
      int s = 0;
      for (const TnXMLNode& i : c.ChildNodes("infoBaseCS"))
        base.push_back({T, Variant(++s), Txt(i, "ind13"), Txt(i, "tpValor"), Num(i, "valor")});
      const TnXMLNode d = c.Node("infoPerRef/detInfoPerRef");
      per.push_back({T, julho, Txt(d, "ind13"), Txt(d, "tpVrPerRef"), Num(d, "vrPerRef")});
    }
  }
  // Reading and parsing are finished by now; the transaction spans just the update and the six
  // inserts.
  con.StartTransaction(1);
  // The transaction code is bound last, as the WHERE comes after the SET values; in the inserts
  // below it comes first.
  ExecutarSQLLote("UPDATE ESOCIALTRANSACAO SET STATUS = :S, RECIBO = :R, CODIGORESPOSTAESOCIAL = :CD WHERE "
                  "CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :T",
                  upd, &con);
  // The header row is written before the detail rows that repeat its transaction code.
  ExecutarSQLLote("INSERT INTO ESOCIALEVENTORETORNO5001 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, "
                  "NRRECARQBASE, INDAPURACAO, PERAPUR, TPINSC, NRINSC, CPFTRAB, CLASSTRIB) VALUES (1, :T, 'S-1200', "
                  ":I, :N, 1, :P, 1, '11222333', :CPF, :CL)",
                  cab, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALRET5001INFOCPCALC (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, "
                  "TPCR, VRCPSEG, VRDESCSEG) VALUES (1, :T, 'S-1200', 1, :CR, :V, :D)",
                  cp, &con);
  // Type, sequence and classification are literals, as they are the same in every generated event;
  // only the number and the lot are read from the XML.
  ExecutarSQLLote("INSERT INTO ESOCIALRET5001IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, "
                  "TPINSC, NRINSC, CODLOTACAO, CLASSTRIB) VALUES (1, :T, 'S-1200', 1, 1, :N, :L, '99')",
                  est, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, "
                  "SEQESTABLOT, SEQEVENTO, MATRICULA, CODCATEG) VALUES (1, :T, 'S-1200', 1, 1, :M, :C)",
                  cat, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALRET5001INFOBASECS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, "
                  "SEQEVENTO, SEQ, IND13, TPVALOR, VALOR) VALUES (1, :T, 'S-1200', 1, 1, :S, :I, :TV, :V)",
                  base, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALRET5001INFOPERREF (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, "
                  "SEQEVENTO, SEQ, PERREF, IND13, TPVALOR, VALOR) VALUES (1, :T, 'S-1200', 1, 1, 1, :P, :I, :TV, :V)",
                  per, &con);
  con.Commit(1);
}

// Fills one database, then times the screen and the yardstick on the same stored batches, with a
// clean-up before each. Loading the plugin, filling and cleaning stay outside both clocks.
void Retorno(benchmark::State& state, TTipoCon tipo) {
  // A null result means the database is not available; the benchmark is then reported as skipped,
  // with the reason, and nothing is run.
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  // The screen is asked for by name further down, so the plugin is loaded before the first
  // ExecutarTela.
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  Preencher(con);
  for (auto _ : state) {
    Limpar(con);
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPProcessarEventoRetornoXML";
    p.ConferirSelecao = false;
    // The range covers the whole of July, and each stored transaction is dated the first of that
    // month.
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pDataInicial", "01/07/2025"}, {"pDataFinal", "31/07/2025"}};
    const auto t0 = std::chrono::steady_clock::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    const auto t1 = std::chrono::steady_clock::now();
    // Both signs are required: the completed code and the word "sucesso" in the result tree. If
    // either is absent, the message and the tree become the error text.
    if (r.Codigo != csConcluido || r.Arvore.ParaTexto().find("sucesso") == std::string::npos)
      state.SkipWithError((r.Mensagem + r.Arvore.ParaTexto()).c_str());
    tempos[tipo].tela = std::chrono::duration<double, std::milli>(t1 - t0).count();
    // Counted after t1, so it costs the screen nothing, and before Limpar deletes the rows. A
    // complete run gives 10,000.
    tempos[tipo].eventos = ExecutarSQL("SELECT COUNT(*) FROM ESOCIALEVENTORETORNO5001")->Fields(0)->AsInteger();
    // Without this the yardstick would insert its rows on top of those the screen has just
    // written.
    Limpar(con);
    const auto t2 = std::chrono::steady_clock::now();
    // The span covers the queries, the parsing, the writes and the commit.
    Regua(con);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  FecharConexao();
  if (modulo) DescarregarPlugin(modulo);
}

}  // namespace

// Captures the database type as an argument, so one function serves both servers and each appears
// under its own name.
BENCHMARK_CAPTURE(Retorno, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Retorno, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

// Written out instead of BENCHMARK_MAIN so that the times collected in tempos can be printed after
// the library's own report.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The ratio is screen over yardstick, so 2.00 means the screen took twice as long; a zero
  // yardstick prints 0.00.
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d lotes de %d eventos, %d S-5001 gravados, tela %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kLotes, kEventos, t.eventos, t.tela, t.regua,
                t.regua > 0 ? t.tela / t.regua : 0.0);
  return 0;
}
