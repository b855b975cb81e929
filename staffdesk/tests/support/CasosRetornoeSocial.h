/*
 * Runs eSocial screens without a window against a real test database and checks the messages they
 * give and the rows they leave. The common base fixture opens the database, loads the plugin,
 * fixes the clock, scripts the dialog answers and inserts a small company; the fixtures derived
 * from it add workers, periods or a set of transactions. A case then writes transactions and batch
 * returns by hand, runs a screen through a request of name and parameters, and compares the
 * message tree and short text queries with literals. Codes below 1000 belong to the cases and
 * higher ones to the ledger's writer, which is how new rows are told apart. Registries, clock,
 * edition flag and scripted answers are global to the process, so what a case changes there has to
 * be put back.
 */
#pragma once
// The returned-batch screens run as the host runs them, unchanged on
// Firebird and on PostgreSQL: the processing of returned XML (a file or the
// stored batches) with the S-5001 and S-5011 rows it leaves, the receipt
// recovery from the stored batch returns, and the reopening and closing of
// a range of competences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialXmlNaoPeriodicos.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"
#include "platform/ledger/eSocialXmlTabelas.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/tests/support/LinhasPeriodicoseSocial.h"
#include "staffdesk/tests/support/ValidarRetornoLoteeSocial.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

namespace teste {

// The test parameter is the kind of database, so the expected texts must come out equal on each
// kind. Queries therefore avoid printing raw decimals or dates and cast them to integers or take
// their parts.
class RetornoeSocialTelas : public ::testing::TestWithParam<pl::TTipoCon>,
                            protected teste_periodicos_esocial::LinhasPeriodicoseSocial {
 protected:
  // These Ids must equal the event Ids inside the fixture XML. The screen finds the transaction of
  // a returned event by its Id, so a changed digit on either side leaves the transactions without
  // receipt or status.
  static constexpr const char* kId1200 = "ID1112223330000002025080510000000001";
  static constexpr const char* kId1299 = "ID1112223330000002025080510000000002";

  // Brings global state to a known point before it inserts rows. Derived fixtures call this first
  // and add their own rows after it, because the company, its eSocial configuration and the raised
  // sequence must already be there.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from this function only. GoogleTest then leaves out the test body but
    // still calls TearDown, and a derived SetUp goes on after its call to this one. That is why
    // both test banco_ for null before touching the database.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    // The clock stands at midday of 10 August 2025, half a day being added to the date. Anything a
    // screen derives from the current moment thus stays the same from run to run; TearDown passes
    // 0 to undo it.
    pl::SetDataHoraFixa(pl::EncodeDate(2025, 8, 10) + 0.5);
    // The contract and table events these cases record and rectify are
    // about their transactions; their layouts (and the registration data
    // those need) are the builders' own cases.
    for (const char* e : {"S-1000", "S-1005", "S-1010", "S-1020", "S-1070", "S-2190", "S-2200", "S-2206", "S-2230",
                          "S-2299", "S-2300", "S-2306", "S-2399"})
      pl::RegistrarMontadorXMLeSocial(e, {});
    // The cases assume the desktop edition. The web case turns the flag on for itself, and this
    // line also covers a run in which that case stopped at an ASSERT before turning it off again.
    pl::SetEhCloud(false);
    TnSingletonCursorCfgEmpresaMox::Limpar();
    // Dialogs are answered from a script, so a case registers an answer for the questions it
    // expects. The recorder keeps the text of the questions in perguntas_ and captures this
    // object, so it must not be called once the test object is gone.
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.Limpar();
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
    pl::eSocialMox().AtualizarEmpresas();
    // Two companies exist but only company 1 gets an establishment, an eSocial configuration and
    // phase dates. The contract change case relies on that difference: it selects both and expects
    // company 2 to be turned away by its phase date.
    for (int e : {1, 2})
      Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + std::to_string(e) + ", 'Empresa " +
           std::to_string(e) + "')");
    Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, "
         "'Matriz', 1, '11222333000181')");
    Exec("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, DESNONERAFOLHA, "
         "VERSAOLEIAUTEESOCIAL, MATRIZ, GEROUINICIAIS) VALUES (1, DATE '2018-01-01', 1, 1, 99, 0, 12, '1', '1')");
    // Only event type 3 receives a start date here. A fixture whose screen looks at another type
    // must insert its own row, as the contract change fixture does for type 2.
    Exec("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 1, 3, DATE "
         "'2018-05-01')");
    Exec("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (1)");
    // the transactions the cases write by hand stay below the codes the
    // writers take from the sequence
    pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", 1000);
  }

  // Undoes SetUp in two parts. The resets at the top touch only process state and run even for a
  // skipped test; what follows the null check needs the open database.
  void TearDown() override {
    // SetUp replaced the builders of table and contract events with empty ones in a registry
    // shared by the whole process. Without putting them back, later tests would run with the empty
    // builders.
    pl::RegistrarMontadoresXMLTabelaseSocial();
    pl::RegistrarMontadoresXMLNaoPeriodicoseSocial();
    pl::SetDataHoraFixa(0);
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    TnSingletonCursorCfgEmpresaMox::Limpar();
    if (!banco_) return;
    pl::eSocialMox().AtualizarEmpresas();
    // A path can be listed twice when a case writes the same name again. std::filesystem::remove
    // returns false for a file that no longer exists instead of failing, so the repetition does no
    // harm.
    for (const std::string& f : arquivos_) std::filesystem::remove(f);
    // Takes things down in the reverse of the order in which SetUp brought them up: plugin,
    // connection, then the database object.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  // Parameters are bound by position: one value may be passed alone, several go in a VarArrayOf in
  // the order in which their names appear in the SQL.
  static void Exec(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  // Returns the first field of the first row. A query without rows gives "<nenhuma>", so a missing
  // row cannot be mistaken for an empty text. In SQL, joining with || gives NULL as soon as one
  // part is NULL, which is why queries over columns that may be empty wrap them in COALESCE.
  static std::string Texto(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    return ds->Eof() ? std::string("<nenhuma>") : ds->Fields(0)->AsString();
  }
  static std::string Arvore(const pl::TnResultadoExecucao& r) { return r.Arvore.ParaTexto(); }
  // The first argument is a fragment of the question's text and the second the button to press. An
  // answer stays until Limpar, so a case that needs a different one for the same question clears
  // the script first.
  static void Responder(const std::string& padrao, const std::string& botao) {
    pl::TnRespostasDialogo::Instancia().Adicionar(padrao, botao);
  }

  // A transaction of company 1; `lote` is the batch that carries it.
  static void Transacao(long long codigo, const std::string& evento, int status, const std::string& id = {},
                        long long lote = 0, int operacao = 1, const std::string& data = "2025-07-01") {
    // The array follows the order of the placeholders :C, :D, :O, :E, :S, :I, :L. The ISO date is
    // cut up and turned round for StrToDate, so "2025-07-01" becomes "01/07/2025". An empty Id and
    // a batch of 0 are stored as NULL, meaning no Id and no batch.
    Exec("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, OPERACAO, EVENTO, "
         "STATUS, IDEVENTO, CODIGOESOCIALTRANSACAOLOTE) VALUES (1, :C, 1, :D, :O, :E, :S, :I, :L)",
         pl::VarArrayOf({codigo, pl::Variant::FromDate(pl::StrToDate(data.substr(8, 2) + "/" + data.substr(5, 2) + "/" +
                                                                     data.substr(0, 4))),
                         operacao, evento, status, id.empty() ? pl::Variant::Null() : pl::Variant(id),
                         lote == 0 ? pl::Variant::Null() : pl::Variant(lote)}));
  }
  // A batch transaction with its stored (compressed) return.
  static void Lote(long long codigo, const std::string& xmlRetorno, int status = 8) {
    // A batch is itself a row of ESOCIALTRANSACAO, with operation 6 and its own code; its events
    // point to that code through CODIGOESOCIALTRANSACAOLOTE. Queries that want only events leave
    // out operation 6.
    Transacao(codigo, "ENVIOLOTEEVENTOS", status, {}, 0, 6);
    // The return is stored compressed, as the stored mode of the screen expects to read it. Text
    // changes meant to damage the XML must therefore be made before calling this helper.
    Exec("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XMLRETORNO) VALUES (1, :C, :X)",
         pl::VarArrayOf({codigo, pl::Variant(pl::CompactarXML(xmlRetorno))}));
  }
  // The S-1200 and S-1299 of the fixture batch, waiting in batch 100.
  static void EventosDoLote(int status = 7) {
    // Creates the two events but not the row of batch 100. That is enough for reading a file,
    // where events are found by Id; a case that reads stored returns must also call Lote(100,
    // ...). The CPF and the month must match the fixture, since the S-5001 and S-5011 queries join
    // on them.
    Transacao(101, "S-1200", status, kId1200, 100);
    Exec("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO) VALUES "
         "(1, 101, DATE '2025-07-01', '52998224725', 1)");
    Transacao(102, "S-1299", status, kId1299, 100);
    Exec("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) VALUES (1, 102, "
         "DATE '2025-07-01', 1)");
  }
  // Batch 90 holds a processed S-1210 of July, but its return is damaged.
  static void LoteDanificado() {
    // The event of July puts the batch inside the default interval of Processar. Without it the
    // batch would not be selected and its failure would never show.
    Transacao(91, "S-1210", 8, "ID1112223330000002025080510000000091", 90);
    Exec("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, 91, DATE "
         "'2025-07-01', '11144477735')");
    Transacao(90, "ENVIOLOTEEVENTOS", 8, {}, 0, 6);
    // The bytes go in without CompactarXML, so they cannot be decompressed. The explicit length 11
    // is four escaped bytes plus the seven letters of "garbage"; the letter g is no hexadecimal
    // digit, so the escape before it ends where intended.
    Exec("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XMLRETORNO) VALUES (1, 90, :X)",
         pl::VarArrayOf({pl::Variant(std::string("\x78\x9c\x01\x02garbage", 11))}));
  }
  static std::string Fixture(const std::string& nome = "lote-s1200-s1299.xml") {
    // The path starts from a source directory fixed at build time, so the fixture is found
    // whatever the working directory of the test run.
    return pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/esocial-retorno/" + nome);
  }
  // The batch of the S-1210 of August (answered with its S-5002) and the
  // S-1299 of July (answered with its S-5013), waiting in batch 110.
  static constexpr const char* kLoteIrrfFgts = "lote-s1210-s1299-irrf-fgts.xml";
  // These two must match the Ids inside kLoteIrrfFgts in the same way, and differ from those of
  // the first fixture so that both batches can live in one database.
  static constexpr const char* kId1210 = "ID1112223330000002025080610000000011";
  static constexpr const char* kId1299Fgts = "ID1112223330000002025080610000000012";
  static void EventosDoLoteIrrfFgts() {
    // The S-1210 is of August while the S-1299 is of July, and both keep the default event date of
    // 1 July. No batch row 110 is created, so this set serves the reading of files only.
    Transacao(111, "S-1210", 7, kId1210, 110);
    Exec("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, 111, DATE "
         "'2025-08-01', '52998224725')");
    Transacao(112, "S-1299", 7, kId1299Fgts, 110);
    Exec("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) VALUES (1, 112, "
         "DATE '2025-07-01', 1)");
  }
  // The rows of a query, fields joined by "|" and rows by ";".
  static std::string Linhas(const std::string& sql) {
    // The whole result becomes one string, so two rows of two fields read "1|a;2|b" and no rows
    // give an empty string. The comparison is sensitive to row order: a query that can return
    // several rows needs an ORDER BY, as the two databases may return them differently.
    auto ds = pl::ExecutarSQL(sql);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (!r.empty()) r += ";";
      for (int i = 0; i < ds->FieldCount(); ++i) r += (i ? "|" : "") + ds->Fields(i)->AsString();
    }
    return r;
  }
  std::string Gravar(const std::string& nome, const std::string& texto) {
    // The database kind and the process number are part of the name, so runs in parallel do not
    // write over each other. Within one test the same name gives the same file, which the next
    // call replaces.
    const std::string f = (std::filesystem::temp_directory_path() /
                           (nome + "-" + std::to_string(static_cast<int>(GetParam())) + "-" +
                            std::to_string(::getpid()) + ".xml"))
                              .string();
    // Binary mode keeps the bytes as given, line ends included, which matters for messages that
    // quote a line number. The unnamed stream is destroyed at the end of the statement, so the
    // file is closed and complete before its path is returned.
    std::ofstream(f, std::ios::binary) << texto;
    arquivos_.push_back(f);
    return f;
  }

  static pl::TnResultadoExecucao Processar(const std::string& caminho, const std::string& inicio = "01/07/2025",
                                           const std::string& fim = "31/07/2025") {
    // One call covers both modes of the screen: a path reads that file, a blank one reads the
    // stored batches whose events fall in the interval. Dates are given as dd/mm/yyyy, and the
    // default interval is July 2025, the month of most hand-written events.
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPProcessarEventoRetornoXML";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pDataInicial", inicio}, {"pDataFinal", fim}, {"pCaminho", caminho}};
    return pl::ExecutarTela(p);
  }
  static pl::TnResultadoExecucao Recuperar(const std::string& empresas = "1") {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPESocialRecuperaRecibo";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", empresas}};
    return pl::ExecutarTela(p);
  }

  // A batch return answering events by Id with a code and a receipt
  // (written here: receipts outside the published pattern included).
  static std::string RetornoLote(const std::vector<std::tuple<std::string, int, std::string>>& respostas) {
    // Builds the text by plain joining, without escaping. Ids and receipts may hold quotes where
    // they stand as element text, but an ampersand or a less-than sign would make the document
    // malformed. The status 201 here is that of the batch; each event carries its own code.
    std::string x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/"
        "envio/retornoProcessamento/v1_3_0\"><retornoProcessamentoLoteEventos><status><cdResposta>201</cdResposta>"
        "<descResposta>ok</descResposta></status><retornoEventos>";
    for (const auto& [id, codigo, recibo] : respostas) {
      // The Id appears twice, on the outer evento and on the inner retornoEvento, and both must be
      // the same.
      x += "<evento Id=\"" + id + "\"><retornoEvento><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
           "retornoEvento/v1_2_1\"><retornoEvento Id=\"" + id + "\"><processamento><cdResposta>" +
           std::to_string(codigo) + "</cdResposta><descResposta>r</descResposta></processamento>";
      // An empty receipt leaves out the whole recibo element rather than writing an empty one,
      // which is how a case asks for an answer without a receipt.
      if (!recibo.empty()) x += "<recibo><nrRecibo>" + recibo + "</nrRecibo><hash>A</hash></recibo>";
      x += "</retornoEvento></eSocial></retornoEvento></evento>";
    }
    return x + "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";
  }

  // Null after SetUp means the test was skipped for want of a database; derived fixtures and
  // TearDown use it as that sign.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // Texts of the dialogs shown so far, in order. A case that must prove that no question was asked
  // clears it just before the step it watches.
  std::vector<std::string> perguntas_;
  std::vector<std::string> arquivos_;
};

// ------------------------------------------------------------ returned XML

TEST_P(RetornoeSocialTelas, FixtureDoLoteValidaNosEsquemasOficiais) {
  // The validator returns an empty text for a valid document and the fault otherwise. Checking the
  // fixture by itself first separates a bad fixture from a bad import when the cases below fail.
  EXPECT_EQ(teste_retorno_esocial::ValidarRetornoLote(Fixture()), "");
}

// A returned file: both events get answer, receipt and status, the warning
// of the S-1200 is stored, and the S-5001 and S-5011 rows join as the
// DCTFWeb texts join them; reading the file again keeps one copy.
TEST_P(RetornoeSocialTelas, ArquivoGravaRecibosStatusETotalizadores) {
  EventosDoLote();
  const std::string arq = Gravar("lote", Fixture());
  // The second pass is the real subject: it must replace the rows of the first. If it added to
  // them, the counts of 1 and 2 checked below would double and the joined queries would no longer
  // describe a single row.
  for (int vez = 0; vez < 2; ++vez) {
    const pl::TnResultadoExecucao r = Processar(arq);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
    EXPECT_NE(Arvore(r).find("Arquivo Importado com sucesso!"), std::string::npos) << Arvore(r);
  }
  // The two events show the two ways of being accepted. Answer 202 brings the S-1200 to status 15,
  // while answer 201 brings the S-1299 to status 8; both started at 7.
  EXPECT_EQ(Texto("SELECT STATUS || '|' || RECIBO || '|' || CODIGORESPOSTAESOCIAL FROM ESOCIALTRANSACAO WHERE "
                  "CODIGOESOCIALTRANSACAO = 101"),
            "15|1.1.0000000000000000001|202");
  EXPECT_EQ(Texto("SELECT STATUS || '|' || RECIBO || '|' || CODIGORESPOSTAESOCIAL FROM ESOCIALTRANSACAO WHERE "
                  "CODIGOESOCIALTRANSACAO = 102"),
            "8|1.1.0000000000000000002|201");
  // With a single row, MAX only serves to read its columns beside COUNT without a GROUP BY. A
  // repeated warning would show as a count of 2.
  EXPECT_EQ(Texto("SELECT COUNT(*) || '|' || MAX(CODIGO) || '|' || MAX(DESCRICAO) FROM ESOCIALTRANSACAORETORNO "
                  "WHERE CODIGOESOCIALTRANSACAO = 101"),
            "1|1234|Advertência de exemplo.");
  // S-5001 detail chain: return, establishment-lotação, category, reference period, contribution
  EXPECT_EQ(Texto("SELECT S5001.CPFTRAB || '|' || IDE.CODLOTACAO || '|' || IDE.NRINSC || '|' || CAT.CODCATEG || "
                  "'|' || CAST(PR.VALOR AS INTEGER) || '|' || PR.TPVALOR || '|' || CAST(CP.VRCPSEG AS INTEGER) || "
                  "'|' || S5001.CLASSTRIB "
                  "FROM ESOCIALEVENTORETORNO5001 S5001 "
                  "JOIN ESOCIALRET5001IDEESTABLOT IDE ON IDE.CODIGOEMPRESA = S5001.CODIGOEMPRESA AND "
                  "IDE.CODIGOESOCIALTRANSACAO = S5001.CODIGOESOCIALTRANSACAO AND IDE.EVENTO = S5001.EVENTO "
                  "JOIN ESOCIALRET5001INFOCATEGINCID CAT ON CAT.CODIGOEMPRESA = S5001.CODIGOEMPRESA AND "
                  "CAT.CODIGOESOCIALTRANSACAO = S5001.CODIGOESOCIALTRANSACAO AND CAT.EVENTO = S5001.EVENTO AND "
                  "CAT.SEQESTABLOT = IDE.SEQEVENTO "
                  "JOIN ESOCIALRET5001INFOPERREF PR ON PR.CODIGOEMPRESA = S5001.CODIGOEMPRESA AND "
                  "PR.CODIGOESOCIALTRANSACAO = S5001.CODIGOESOCIALTRANSACAO AND PR.EVENTO = S5001.EVENTO AND "
                  "PR.SEQEVENTO = CAT.SEQEVENTO AND PR.SEQESTABLOT = CAT.SEQESTABLOT "
                  "LEFT JOIN ESOCIALRET5001INFOCPCALC CP ON CP.CODIGOEMPRESA = S5001.CODIGOEMPRESA AND "
                  "CP.CODIGOESOCIALTRANSACAO = S5001.CODIGOESOCIALTRANSACAO AND CP.EVENTO = S5001.EVENTO AND "
                  "CP.SEQEVENTO = CAT.SEQEVENTO "
                  "JOIN ESOCIALDADOSS1200 S1200 ON S1200.CODIGOEMPRESA = S5001.CODIGOEMPRESA AND "
                  "S1200.CODIGOESOCIALTRANSACAO = S5001.CODIGOESOCIALTRANSACAO AND S5001.PERAPUR = S1200.COMPET AND "
                  "S5001.CPFTRAB = S1200.CPFFUNC AND S5001.INDAPURACAO = S1200.INDAPURACAO "
                  "WHERE S5001.EVENTO = 'S-1200'"),
            "52998224725|1|11222333000181|101|3000|11|330|99");
  // Counted apart from the joined query, because two base rows joined to it would multiply its
  // single row.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ESOCIALRET5001INFOBASECS WHERE CODIGOESOCIALTRANSACAO = 101"), "2");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ESOCIALRET5001CALCTERC WHERE CODIGOESOCIALTRANSACAO = 101"), "1");
  // S-5011 under the S-1299 it answers: header, establishment, lotação, bases and credits
  EXPECT_EQ(Texto("SELECT R.NRRECARQBASE || '|' || R.IDEVENTO || '|' || R.CLASSTRIB || '|' || R.NRINSC || '|' || "
                  "L.CODLOTACAO || '|' || L.FPAS || '|' || L.CODTERCS || '|' || CAST(B.VRBCCP00 AS INTEGER) || '|' || "
                  "CE.TPCR || '|' || CAST(CE.VRCR AS INTEGER) || '|' || CAST(C.VRCR AS INTEGER) || '|' || R.INDSUBSTPATR "
                  "FROM ESOCIALTRANSACAO T "
                  "JOIN ESOCIALDADOSS1299 S1299 ON S1299.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
                  "S1299.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
                  "JOIN ESOCIALEVENTORETORNO5011 R ON R.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
                  "R.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND R.EVENTO = T.EVENTO AND "
                  "R.PERAPUR = S1299.COMPET "
                  "JOIN ESOCIALRET5011IDEESTAB E ON E.CODIGOEMPRESA = R.CODIGOEMPRESA AND E.CODIGOESOCIALTRANSACAO = "
                  "R.CODIGOESOCIALTRANSACAO AND E.EVENTO = R.EVENTO "
                  "JOIN ESOCIALRET5011IDELOTACAO L ON L.CODIGOEMPRESA = E.CODIGOEMPRESA AND L.CODIGOESOCIALTRANSACAO = "
                  "E.CODIGOESOCIALTRANSACAO AND L.EVENTO = E.EVENTO AND L.SEQESTAB = E.SEQESTAB "
                  "JOIN ESOCIALRET5011BASESREMUN B ON B.CODIGOEMPRESA = L.CODIGOEMPRESA AND B.CODIGOESOCIALTRANSACAO = "
                  "L.CODIGOESOCIALTRANSACAO AND B.EVENTO = L.EVENTO AND B.SEQESTAB = L.SEQESTAB AND B.SEQLOTACAO = "
                  "L.SEQLOTACAO "
                  "JOIN ESOCIALRET5011INFOCRESTAB CE ON CE.CODIGOEMPRESA = E.CODIGOEMPRESA AND "
                  "CE.CODIGOESOCIALTRANSACAO = E.CODIGOESOCIALTRANSACAO AND CE.EVENTO = E.EVENTO AND CE.SEQESTAB = "
                  "E.SEQESTAB "
                  "JOIN ESOCIALRET5011INFOCRCONTRIB C ON C.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
                  "C.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO AND C.EVENTO = R.EVENTO"),
            "1.1.0000000000000000002|ID1112223330000002025080510010000002|99|11222333|1|515|0115|3000|108201|600|930|1");
  // Counts the whole table, not just transaction 102, so a total filed under the wrong event would
  // show up as well.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ESOCIALEVENTORETORNO5011"), "1");
  // S-5012 under the same S-1299
  EXPECT_EQ(Texto("SELECT R.EVENTO || '|' || M.CRMEN || '|' || CAST(M.VRCRMEN AS INTEGER) FROM "
                  "ESOCIALEVENTORETORNO5012 R JOIN ESOCIALRET5012INFOCRMEN M ON M.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
                  "M.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO AND M.EVENTO = R.EVENTO WHERE "
                  "R.CODIGOESOCIALTRANSACAO = 102"),
            "S-1299|056107|250");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ESOCIALRET5012INFOCRMEN"), "1");
  // S-5003 of the S-1200, joined as the FGTS Digital texts join it
  EXPECT_EQ(Texto("SELECT R5.CPFTRAB || '|' || IE.CODLOTACAO || '|' || IT.MATRICULA || '|' || B.EVENTO || '|' || "
                  "B.TPVALOR || '|' || CAST(B.REMFGTS AS INTEGER) || '|' || CAST(B.DPSFGTS AS INTEGER) "
                  "FROM ESOCIALEVENTORETORNO5003 R5 "
                  "JOIN ESOCIALRET5003IDEESTABLOT IE ON IE.CODIGOEMPRESA = R5.CODIGOEMPRESA AND "
                  "IE.CODIGOESOCIALTRANSACAO = R5.CODIGOESOCIALTRANSACAO AND IE.EVENTO = R5.EVENTO "
                  "JOIN ESOCIALRET5003INFOTRABFGTS IT ON IT.CODIGOEMPRESA = IE.CODIGOEMPRESA AND "
                  "IT.CODIGOESOCIALTRANSACAO = IE.CODIGOESOCIALTRANSACAO AND IT.EVENTO = IE.EVENTO AND IT.SEQESTABLOT = "
                  "IE.SEQEVENTO "
                  "JOIN ESOCIALRET5003BASEPERAPUR B ON B.CODIGOEMPRESA = IT.CODIGOEMPRESA AND B.CODIGOESOCIALTRANSACAO = "
                  "IT.CODIGOESOCIALTRANSACAO AND B.SEQESTABLOT = IE.SEQEVENTO AND B.SEQINFOTRABFGTS = IT.SEQEVENTO"),
            "52998224725|1|000001|S-1200|11|3000|240");
}

// Stored mode: a blank path reads the stored batches; none stored says so
// and claims no success; a batch whose return does not decompress gives its
// error line with its code, the next batch is still processed, and the
// success line is left out.
TEST_P(RetornoeSocialTelas, LotesGravadosUmComFalhaOutroProcessado) {
  {
    // Three blanks must count as no path. The run still ends as concluded: having nothing to read
    // is told in the message tree and is not a failure.
    const pl::TnResultadoExecucao r = Processar("   ");
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_NE(Arvore(r).find("Nenhum retorno importado: a empresa 1 não tem lote com retorno guardado"),
              std::string::npos)
        << Arvore(r);
    EXPECT_EQ(Arvore(r).find("sucesso"), std::string::npos) << Arvore(r);
  }
  // The events are already processed here, with status 8, and the stored return is read all the
  // same. Rereading is allowed and fills in totals that are not there yet.
  EventosDoLote(8);
  Lote(100, Fixture());
  LoteDanificado();
  const pl::TnResultadoExecucao r = Processar("");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string a = Arvore(r);
  // The carriage return closes the search, so that code 90 cannot be confused with a longer code
  // beginning with the same digits. The next check leaves it out on purpose, as an absence should
  // be tested with the wider text.
  EXPECT_NE(a.find("Ocorreu o seguinte erro ao processar a transação 90\r"), std::string::npos) << a;
  EXPECT_EQ(a.find("Ocorreu o seguinte erro ao processar a transação 100"), std::string::npos) << a;
  EXPECT_EQ(a.find("Importados com sucesso"), std::string::npos) << a;
  // Shows that the damaged batch did not stop or undo the other one: the totals and the receipt of
  // batch 100 are there.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ESOCIALEVENTORETORNO5001"), "1");
  EXPECT_EQ(Texto("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 102"), "1.1.0000000000000000002");
}

// Stored mode tells what it recorded: the batches and their events; per
// batch the events of its return this database does not have, by Id; the
// batch that failed, named, the run ending with an error (exit 1). Batch
// 100 answers its 2 events, batch 110 its S-1210 and an Id of no
// transaction here, batch 90 cannot be read: 2 batches, 3 of 4 events.
TEST_P(RetornoeSocialTelas, LotesGravadosDizemLotesEventosIdsEOLoteQueFalhou) {
  EventosDoLote(8);
  Lote(100, Fixture());
  {
    // A first run with only good batches sets the contrast: the full success line, 2 of 2 events
    // and no error node in the tree.
    const pl::TnResultadoExecucao r = Processar("");
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_NE(Arvore(r).find("Eventos de Retorno Importados com sucesso! 1 lote(s) com retorno importado(s), 2 de "
                             "2 evento(s) do retorno gravado(s) (01/07/2025 a 31/07/2025)."),
              std::string::npos)
        << Arvore(r);
    EXPECT_FALSE(r.Arvore.TemTipo(pl::ntMsgErro)) << Arvore(r);
  }
  // Well formed and answered, but no transaction here carries it. It must be counted among the
  // events of the return and left out of those recorded.
  const std::string alheio = "ID1112223330000002025080510000099999";
  Transacao(111, "S-1210", 8, "ID1112223330000002025080510000000111", 110);
  Exec("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, 111, DATE "
       "'2025-07-01', '52998224725')");
  Lote(110, RetornoLote({{"ID1112223330000002025080510000000111", 201, "1.1.0000000000000000111"},
                         {alheio, 201, "1.1.0000000000000099999"}}));
  LoteDanificado();
  // Wipes the receipts left by the first run; otherwise the check at the end could pass on old
  // values without the second run having written anything.
  Exec("UPDATE ESOCIALTRANSACAO SET RECIBO = NULL");
  const pl::TnResultadoExecucao r = Processar("");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string a = Arvore(r);
  // A partial import ends as csConcluido and yet carries an error node. The two are tested
  // separately because the result code alone would not reveal the batch that failed.
  EXPECT_TRUE(r.Arvore.TemTipo(pl::ntMsgErro)) << a;
  // The totals add up as follows: batch 100 gives 2 of 2 events and batch 110 gives 1 of 2, so 2
  // batches and 3 of 4 events. Batch 90 cannot be read, so its events enter neither number and it
  // is listed on a line of its own.
  for (const std::string& linha :
       {std::string("Ocorreu o seguinte erro ao processar a transação 90\r"),
        "Lote da transação 110: 1 evento(s) do retorno sem transação da empresa 1 neste banco (Id): " + alheio +
            ". Nada foi gravado para eles; as transações que o lote levou continuam como estavam.",
        std::string("Retornos importados em parte: 2 lote(s) com retorno importado(s), 3 de 4 evento(s) do retorno "
                    "gravado(s) (01/07/2025 a 31/07/2025)."),
        std::string("1 lote(s) não importado(s) (transação 90): nada do retorno deles foi gravado; as transações "
                    "que levaram continuam como estavam.")})
    EXPECT_NE(a.find(linha), std::string::npos) << linha << "\n" << a;
  EXPECT_EQ(a.find("sucesso"), std::string::npos) << a;
  // COALESCE turns a missing receipt into "-", since joining NULL would blank the whole row.
  // Transaction 91, carried by the unreadable batch, must stay without one, while the three
  // answered events get theirs back.
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO || '|' || COALESCE(RECIBO, '-') FROM ESOCIALTRANSACAO WHERE "
                   "OPERACAO <> 6 ORDER BY CODIGOESOCIALTRANSACAO"),
            "91|-;101|1.1.0000000000000000001;102|1.1.0000000000000000002;111|1.1.0000000000000000111");
}

// Which batches the interval selects: by competence, by the termination
// date of an S-2299 even when the event's own date is outside, by the
// event's own date; a batch of another month is left alone.
TEST_P(RetornoeSocialTelas, LotesDoIntervaloPorCompetenciaRescisaoOuData) {
  // The flag tells which batch a case expects to be read: true for batch 100, false for batch 200.
  // Each interval is chosen to reach exactly one of them, so one flag is enough.
  struct TCaso {
    const char* nome;
    const char* inicio;
    const char* fim;
    bool processado;
  };
  // S-1299 of 07/2025 in batch 100 (event date 01/07/2025); S-2299 of batch 200
  // whose termination is on 15/09/2025 and whose own date is 01/10/2025.
  EventosDoLote(8);
  Lote(100, Fixture());
  // The own date is October while the termination is in September, so each of the two months can
  // select the batch for one reason only.
  Transacao(201, "S-2299", 8, "ID1112223330000002025080510000000201", 200, 1, "2025-10-01");
  // The event holds no termination date itself. It leads to RESCISAO through company, contract 7
  // and complement 1, so these keys must be the same in both inserts.
  Exec("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) VALUES "
       "(1, 201, 7, 1)");
  Exec("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC) VALUES (1, 7, 1, DATE "
       "'2025-09-15')");
  Lote(200, RetornoLote({{"ID1112223330000002025080510000000201", 201, "1.1.0000000000000000201"}}));
  Exec("UPDATE ESOCIALTRANSACAO SET RECIBO = NULL");
  const TCaso casos[] = {
      {"julho: competência do S-1299 e S-1200", "01/07/2025", "31/07/2025", true},
      {"setembro: só a rescisão do S-2299", "01/09/2025", "30/09/2025", false},
      {"outubro: a data do S-2299", "01/10/2025", "31/10/2025", false},
  };
  for (const TCaso& c : casos) {
    // The cases share the database, so the receipts are emptied before each run. What is found
    // afterwards was then written by that run alone.
    Exec("UPDATE ESOCIALTRANSACAO SET RECIBO = NULL");
    const pl::TnResultadoExecucao r = Processar("", c.inicio, c.fim);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << c.nome << r.Mensagem;
    // One batch and no more: together with the two receipt checks this proves that the other batch
    // was not even read, and not merely that its receipt is missing.
    EXPECT_NE(Arvore(r).find("1 lote(s) com retorno importado(s)"), std::string::npos) << c.nome << Arvore(r);
    EXPECT_EQ(Texto("SELECT COALESCE(RECIBO, '-') FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 102"),
              c.processado ? "1.1.0000000000000000002" : "-")
        << c.nome;
    EXPECT_EQ(Texto("SELECT COALESCE(RECIBO, '-') FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 201"),
              c.processado ? "-" : "1.1.0000000000000000201")
        << c.nome;
  }
}

// The stored returns read are those of every batch of the interval: one
// whose events still wait for their return (status 7), and one of the
// initial load (the employer and an admission, by their own date); a batch
// sent whose return is not stored yet is named, not passed over in silence.
TEST_P(RetornoeSocialTelas, LotesAguardandoRetornoEDaCargaInicialSaoLidos) {
  EventosDoLote();  // waiting in batch 100
  Lote(100, Fixture());
  const std::string idS1000 = "ID1112223330000002025060110000000301",
                    idS2200 = "ID1112223330000002025060110000000302";
  // Neither event gets a data row with a competence or a termination, so the event's own date, 1
  // June, is the only thing that can place batch 300 in an interval.
  Transacao(301, "S-1000", 7, idS1000, 300, 1, "2025-06-01");
  Transacao(302, "S-2200", 7, idS2200, 300, 1, "2025-06-01");
  Lote(300,
       RetornoLote({{idS1000, 201, "1.1.0000000000000000301"}, {idS2200, 201, "1.1.0000000000000000302"}}));
  // sent, its return not stored yet
  Transacao(401, "S-1210", 7, "ID1112223330000002025080510000000401", 400);
  Exec(
      "INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, "
      "401, DATE "
      "'2025-07-01', '52998224725')");
  // Written with Transacao instead of Lote, so the batch exists without a row in ESOCIALXML. That
  // absence is what makes it a batch sent and still without a return.
  Transacao(400, "ENVIOLOTEEVENTOS", 7, {}, 0, 6);
  struct TCaso {
    const char* nome;
    const char* inicio;
    const char* fim;
    std::vector<std::string> linhas;
    const char* estados;  // STATUS of 101, 102, 301, 302, 401
  };
  // The cases run in this order on the same rows and the states build up. July brings 101 and 102
  // to 15 and 8 and leaves 301 and 302 at 7; June then brings those two to 8. Transaction 401
  // stays at 7 throughout, since no return exists for it.
  const TCaso casos[] = {
      {"julho: o lote que aguarda o retorno",
       "01/07/2025",
       "31/07/2025",
       {"Eventos de Retorno Importados com sucesso! 1 lote(s) com retorno importado(s), 2 de 2 evento(s) do "
        "retorno gravado(s) (01/07/2025 a 31/07/2025).",
        "1 lote(s) de eventos de 01/07/2025 a 31/07/2025 sem retorno guardado (transação 400): não há o que "
        "ler "
        "deles; importe o retorno de cada um pelo arquivo que o eSocial devolveu (pCaminho)."},
       "15;8;7;7;7"},
      {"junho: o lote da carga inicial",
       "01/06/2025",
       "30/06/2025",
       {"Eventos de Retorno Importados com sucesso! 1 lote(s) com retorno importado(s), 2 de 2 evento(s) do "
        "retorno gravado(s) (01/06/2025 a 30/06/2025)."},
       "15;8;8;8;7"},
  };
  for (const TCaso& c : casos) {
    const pl::TnResultadoExecucao r = Processar("", c.inicio, c.fim);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << c.nome << r.Mensagem;
    for (const std::string& l : c.linhas)
      EXPECT_NE(Arvore(r).find(l), std::string::npos) << c.nome << Arvore(r);
    EXPECT_EQ(
        Linhas(
            "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO IN (101, 102, 301, 302, 401) "
            "ORDER BY CODIGOESOCIALTRANSACAO"),
        c.estados)
        << c.nome;
  }
  // only batches without their return: said so
  Exec("DELETE FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO = 100");
  // With the return of batch 100 deleted, batches 100 and 400 are in the same position, and the
  // message must name both although the events of 100 were processed earlier.
  const pl::TnResultadoExecucao s = Processar("", "01/07/2025", "31/07/2025");
  ASSERT_EQ(s.Codigo, pl::csConcluido) << s.Mensagem;
  EXPECT_NE(
      Arvore(s).find("Nenhum retorno importado: a empresa 1 não tem lote com retorno guardado de eventos de "
                     "01/07/2025 a 31/07/2025. 2 lote(s) de eventos de 01/07/2025 a 31/07/2025 sem retorno "
                     "guardado (transação 100, 400)"),
      std::string::npos)
      << Arvore(s);
}

// Hostile and malformed files are refused with the file and the line of the
// fault; nothing is recorded and no success line is given.
TEST_P(RetornoeSocialTelas, ArquivoComDoctypeOuMalFormadoRecusado) {
  EventosDoLote();
  struct TCaso {
    const char* nome;
    std::string texto;
    const char* mensagem;
  };
  const TCaso casos[] = {
      {"doctype com entidade",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE eSocial [\n<!ENTITY x \"" + std::string(kId1200) +
           "\">]>\n<eSocial><retornoProcessamentoLoteEventos/></eSocial>",
       "DOCTYPE e ENTITY não são aceitas (linha 2)"},
      {"mal formado", "<?xml version=\"1.0\"?>\n<eSocial>\n<retornoProcessamentoLoteEventos>\n</eSocial>",
       "linha 4"},
      {"outro documento", "<?xml version=\"1.0\"?><NFe/>", "não é um retorno de processamento de lote"},
  };
  for (const TCaso& c : casos) {
    const std::string arq = Gravar("ruim", c.texto);
    const pl::TnResultadoExecucao r = Processar(arq);
    // A bad file fails the run, unlike a damaged stored batch, which only adds an error line: here
    // there is no other batch to go on with.
    EXPECT_EQ(r.Codigo, pl::csFalha) << c.nome;
    EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << c.nome << ": " << r.Mensagem;
    EXPECT_EQ(Arvore(r).find("sucesso"), std::string::npos) << c.nome;
  }
  // Both events start at 7, so a count of zero means that no case moved either of them.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE STATUS <> 7"), "0");
}

// ------------------------------------------------------------ S-5002 and S-5013

TEST_P(RetornoeSocialTelas, FixtureIrrfFgtsValidaNosEsquemasOficiais) {
  EXPECT_EQ(teste_retorno_esocial::ValidarRetornoLote(Fixture(kLoteIrrfFgts)), "");
}

// The S-5002 of an S-1210 and the S-5013 of an S-1299: every demonstrative
// with its kinds of income and monthly totals, the worker's consolidated
// totals, and the company's FGTS by establishment-lotação with the bases of
// the period and of an earlier one. Read twice, one copy; the S-5001 and
// S-5011 rows of another batch read before are left as they were.
TEST_P(RetornoeSocialTelas, ArquivoGravaS5002ES5013) {
  EventosDoLote();
  EventosDoLoteIrrfFgts();
  // The first batch is read as a bystander. Its rows are compared at the end, to show that
  // replacing the totals of batch 110 does not reach those of another batch.
  ASSERT_EQ(Processar(Gravar("lote", Fixture())).Codigo, pl::csConcluido);
  const std::string arq = Gravar("lote-irrf-fgts", Fixture(kLoteIrrfFgts));
  for (int vez = 0; vez < 2; ++vez) {
    // The interval is August, yet the S-1299 of July is expected to be recorded too. When a file
    // is given, its events are taken as they come and the interval does not hold them back.
    const pl::TnResultadoExecucao r = Processar(arq, "01/08/2025", "31/08/2025");
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
    EXPECT_NE(Arvore(r).find("Arquivo Importado com sucesso!"), std::string::npos) << Arvore(r);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS, RECIBO, CODIGORESPOSTAESOCIAL FROM ESOCIALTRANSACAO WHERE "
                   "CODIGOESOCIALTRANSACAO IN (111, 112) ORDER BY 1"),
            "111|8|1.1.0000000000000000011|201;112|8|1.1.0000000000000000012|201");

  // S-5002 under its S-1210, the worker and the payment month matched
  EXPECT_EQ(Linhas("SELECT R.EVENTO, R.CPFBENEF, R.NRRECARQBASE, R.IDEVENTO, R.TPINSC, R.NRINSC FROM "
                   "ESOCIALEVENTORETORNO5002 R JOIN ESOCIALDADOSS1210 S ON S.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
                   "S.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO AND S.CPFFUNC = R.CPFBENEF AND S.COMPET = "
                   "R.PERAPUR"),
            "S-1210|52998224725|1.1.0000000000000000011|ID1112223330000002025080610010000011|1|11222333");
  // the demonstratives: the annual 13th keeps its year apart from the month
  EXPECT_EQ(Linhas("SELECT SEQEVENTO, PERREF, IDEDMDEV, TPPGTO, CODCATEG, CAST(EXTRACT(DAY FROM DTPGTO) AS INTEGER), "
                   "CAST(EXTRACT(MONTH FROM DTPGTO) AS INTEGER) FROM ESOCIALRET5002DMDEV WHERE "
                   "CODIGOESOCIALTRANSACAO = 111 ORDER BY 1"),
            "1|2025-07|FOL-2025-07-1|1|101|5|8;2|2025|13S-2025-1|1|101|20|8");
  // Multiplying by 100 before the cast keeps the cents and gives the same text on both databases:
  // 320.50 reads 32050, where a plain cast would lose the half.
  EXPECT_EQ(Linhas("SELECT SEQDMDEV, SEQ, TPINFOIR, CAST(VALOR * 100 AS INTEGER) FROM ESOCIALRET5002INFOIR ORDER BY 1, "
                   "2"),
            "1|1|11|500000;1|2|31|32050;1|3|41|55000;2|1|12|250000;2|2|32|7525");
  // Demonstrative 1 holds the monthly salary and demonstrative 2 the 13th, so each fills its own
  // columns and leaves the others at 0. A value stored in the column of the other kind would show
  // here at once.
  EXPECT_EQ(Linhas("SELECT SEQDMDEV, CRMEN, CAST(VLRRENDTRIB * 100 AS INTEGER), CAST(VLRRENDTRIB13 * 100 AS INTEGER), "
                   "CAST(VLRPREVOFICIAL * 100 AS INTEGER), CAST(VLRPREVOFICIAL13 * 100 AS INTEGER), CAST(VLRCRMEN * 100 "
                   "AS INTEGER), CAST(VLRCR13MEN * 100 AS INTEGER), CAST(VLRISENOUTROS * 100 AS INTEGER) FROM "
                   "ESOCIALRET5002TOTAPURMEN ORDER BY 1, SEQ"),
            "1|056107|500000|0|55000|0|32050|0|0;2|056107|0|250000|0|27500|0|7525|0");
  // The consolidated row brings both kinds together, and each value equals the sum of its column
  // over the two demonstratives: 500000 + 0, 0 + 250000, 55000 + 0, 0 + 27500, 32050 + 0 and 0 +
  // 7525.
  EXPECT_EQ(Linhas("SELECT CRMEN, CAST(VLRRENDTRIB * 100 AS INTEGER), CAST(VLRRENDTRIB13 * 100 AS INTEGER), "
                   "CAST(VLRPREVOFICIAL * 100 AS INTEGER), CAST(VLRPREVOFICIAL13 * 100 AS INTEGER), CAST(VLRCRMEN * 100 "
                   "AS INTEGER), CAST(VLRCR13MEN * 100 AS INTEGER) FROM ESOCIALRET5002CONSOLIDAPUR"),
            "056107|500000|250000|55000|27500|32050|7525");
  // the tax withheld from the worker in August: 320.50 + 75.25
  EXPECT_EQ(Linhas("SELECT CAST(SUM(VLRCRMEN + VLRCR13MEN) * 100 AS INTEGER) FROM ESOCIALRET5002TOTAPURMEN"), "39575");
  // The fixture has no daily totals, so the table must stay empty instead of receiving rows of
  // zeros.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALRET5002TOTAPURDIA"), "0");

  // S-5013 under its S-1299 of the same competence
  EXPECT_EQ(Linhas("SELECT R.EVENTO, R.NRRECARQBASE, R.IDEVENTO, R.INDAPURACAO, R.INDEXISTINFO, R.NRINSC FROM "
                   "ESOCIALEVENTORETORNO5013 R JOIN ESOCIALDADOSS1299 S ON S.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
                   "S.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO AND S.COMPET = R.PERAPUR AND S.INDAPURACAO = "
                   "R.INDAPURACAO"),
            "S-1299|1.1.0000000000000000012|ID1112223330000002025080610010000012|1|1|11222333");
  // FGTS by establishment-lotação: bases, deposits
  EXPECT_EQ(Linhas("SELECT L.SEQEVENTO, L.NRINSC, L.CODLOTACAO, L.TPLOTACAO, COUNT(*), CAST(SUM(B.VRFGTS) * 100 AS "
                   "INTEGER), CAST(SUM(B.BASEFGTS) * 100 AS INTEGER) FROM ESOCIALRET5013IDEESTABLOT L JOIN "
                   "ESOCIALRET5013BASEPERAPUR B ON B.CODIGOEMPRESA = L.CODIGOEMPRESA AND B.CODIGOESOCIALTRANSACAO = "
                   "L.CODIGOESOCIALTRANSACAO AND B.EVENTO = L.EVENTO AND B.SEQESTABLOT = L.SEQEVENTO GROUP BY "
                   "L.SEQEVENTO, L.NRINSC, L.CODLOTACAO, L.TPLOTACAO ORDER BY 1"),
            "1|11222333000181|1|01|2|36000|450000;2|11222333000262|2|01|1|16000|200000");
  // These rows explain the grouped figures above: establishment 1 has bases 3000.00 and 1500.00
  // with deposits 240.00 and 120.00, giving 4500.00 and 360.00; establishment 2 has the single
  // pair 2000.00 and 160.00.
  EXPECT_EQ(Linhas("SELECT SEQESTABLOT, SEQ, TPVALOR, INDINCID, CAST(BASEFGTS * 100 AS INTEGER), CAST(VRFGTS * 100 AS "
                   "INTEGER) FROM ESOCIALRET5013BASEPERAPUR ORDER BY 1, 2"),
            "1|1|11|1|300000|24000;1|2|12|1|150000|12000;2|1|11|1|200000|16000");
  // The base of May 2025 goes to a table of its own. Its deposit of 16.00 must not enter the total
  // of July tested next.
  EXPECT_EQ(Linhas("SELECT SEQESTABLOT, SEQ, CAST(EXTRACT(YEAR FROM PERREF) AS INTEGER), CAST(EXTRACT(MONTH FROM "
                   "PERREF) AS INTEGER), TPACCONV, TPVALORE, INDINCIDE, CAST(BASEFGTSE * 100 AS INTEGER), "
                   "CAST(VRFGTSE * 100 AS INTEGER) FROM ESOCIALRET5013BASEPERANTE"),
            "1|1|2025|5|E|13|1|20000|1600");
  // the company's FGTS of July: 240 + 120 + 160
  EXPECT_EQ(Linhas("SELECT CAST(SUM(VRFGTS) * 100 AS INTEGER) FROM ESOCIALRET5013BASEPERAPUR WHERE "
                   "CODIGOESOCIALTRANSACAO = 112"),
            "52000");

  // the other batch's totals are untouched
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALEVENTORETORNO5001"), "101");
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALEVENTORETORNO5011"), "102");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALRET5003BASEPERAPUR"), "1");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALEVENTORETORNO5002 WHERE CODIGOESOCIALTRANSACAO <> 111"), "0");
}

// A total that carries another event, or a value, a date or a code that
// cannot be read (each refused by the official schemas too): the file is
// refused with the fault named, and nothing of it is kept — neither on a
// fresh database nor over the rows of an earlier reading of the batch.
TEST_P(RetornoeSocialTelas, TotaisIrrfFgtsMalFormadosNadaGravado) {
  EventosDoLoteIrrfFgts();
  const std::string bom = Fixture(kLoteIrrfFgts);
  // Replaces the first occurrence only, so one field of the document changes and the fault has one
  // place. It reports a missing text with EXPECT because ASSERT cannot be used in a function that
  // returns a value; the test is then marked as failed and the copy comes back unchanged.
  auto trocar = [&bom](const std::string& de, const std::string& para) {
    std::string x = bom;
    const auto p = x.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) x.replace(p, de.size(), para);
    return x;
  };
  std::string vazio = bom;
  {
    // Cuts out everything between the opening tag of the S5002 total and its closing tag, writing
    // the opening tag back. The result is still well formed, so the refusal must come from the
    // missing event and not from the parser.
    const auto p = vazio.find("<tot tipo=\"S5002\">");
    const auto f = vazio.find("</tot>", p);
    vazio.replace(p, f - p, "<tot tipo=\"S5002\">");
  }
  struct TCaso {
    const char* nome;
    std::string texto;
    std::string mensagem;
  };
  const TCaso casos[] = {
      {"S-5013 como S-5011", trocar("<tot tipo=\"S5013\">", "<tot tipo=\"S5011\">"),
       "O totalizador S5011 do evento " + std::string(kId1299Fgts) + " não traz o evento evtCS (traz evtFGTS)."},
      {"total vazio", vazio,
       "O totalizador S5002 do evento " + std::string(kId1210) + " não traz o evento evtIrrfBenef."},
      {"depósito ilegível", trocar("<vrFGTS>160.00</vrFGTS>", "<vrFGTS>16O,00</vrFGTS>"),
       "Valor inválido em vrFGTS: \"16O,00\""},
      {"data de pagamento ilegível", trocar("<dtPgto>2025-08-20</dtPgto>", "<dtPgto>20/08/2025</dtPgto>"),
       "Data inválida em dtPgto: \"20/08/2025\""},
      {"tipo de rendimento ilegível", trocar("<tpInfoIR>32</tpInfoIR>", "<tpInfoIR>3x</tpInfoIR>"), "tpInfoIR"},
  };
  // A snapshot of what an import can touch: code, status and receipt of the transactions, followed
  // by the row count of each table of totals. Two equal texts stand for a database left as it was.
  auto estado = [] {
    std::string r = Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS, COALESCE(RECIBO, '-') FROM ESOCIALTRANSACAO "
                           "ORDER BY 1");
    for (const char* tabela :
         {"ESOCIALEVENTORETORNO5002", "ESOCIALRET5002DMDEV", "ESOCIALRET5002INFOIR", "ESOCIALRET5002TOTAPURMEN",
          "ESOCIALRET5002CONSOLIDAPUR", "ESOCIALEVENTORETORNO5013", "ESOCIALRET5013IDEESTABLOT",
          "ESOCIALRET5013BASEPERAPUR", "ESOCIALRET5013BASEPERANTE", "ESOCIALEVENTORETORNO5011",
          "ESOCIALTRANSACAORETORNO"})
      r += std::string(" ") + tabela + "=" + Linhas(std::string("SELECT COUNT(*) FROM ") + tabela);
    return r;
  };
  // The first round shows that a refused file leaves nothing behind in empty tables. The second
  // shows that the old rows are not deleted before the new document has proved readable.
  for (int leitura = 0; leitura < 2; ++leitura) {
    // second round: over the rows of a good reading of the same batch
    if (leitura == 1) {
      ASSERT_EQ(Processar(Gravar("bom", bom)).Codigo, pl::csConcluido);
    }
    // Taken once for the round and compared after each case, so a leftover of one case would also
    // fail those after it.
    const std::string antes = estado();
    for (const TCaso& c : casos) {
      // Confirms that the altered text really is invalid for the official schemas, so that a case
      // does not demand the refusal of a document eSocial could send.
      EXPECT_NE(teste_retorno_esocial::ValidarRetornoLote(c.texto), "") << c.nome;
      const pl::TnResultadoExecucao r = Processar(Gravar("ruim", c.texto));
      EXPECT_EQ(r.Codigo, pl::csFalha) << c.nome;
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << c.nome << ": " << r.Mensagem;
      EXPECT_EQ(Arvore(r).find("sucesso"), std::string::npos) << c.nome;
      EXPECT_EQ(estado(), antes) << c.nome;
    }
  }
  // Guards against a second round that ran over empty tables: the good reading leaves three bases,
  // two for the first establishment and one for the second.
  EXPECT_NE(estado().find("ESOCIALRET5013BASEPERAPUR=3"), std::string::npos) << estado();
}

// ------------------------------------------------------------ receipt recovery

TEST_P(RetornoeSocialTelas, RecuperaReciboPorCodigoDeResposta) {
  struct TCaso {
    long long transacao;
    int status;      // waiting status (2 or 5)
    int codigo;      // answer code in the batch return
    const char* recibo;
    const char* esperado;  // STATUS|RECIBO|CODIGORESPOSTAESOCIAL afterwards
  };
  // Read together, the rows give the rule: 202 leads to 15 and 201 to 8, whether the wait was at 2
  // or 5; an exclusion or a rectification already in place turns either into 9; a refusal such as
  // 301 leaves the row alone. The last row expects an empty receipt, which is not the same as the
  // "-" of a NULL.
  const TCaso casos[] = {
      {11, 2, 202, "1.1.0000000000000000011", "15|1.1.0000000000000000011|202"},
      {12, 5, 201, "1.1.0000000000000000012", "8|1.1.0000000000000000012|201"},
      {13, 2, 201, "1.1.0000000000000000013", "9|1.1.0000000000000000013|201"},  // excluded by a processed S-3000
      {14, 2, 202, "1.1.0000000000000000014", "9|1.1.0000000000000000014|202"},  // rectified by a status-9 one
      {15, 2, 301, "", "2|-|-"},                                               // refused: nothing changes
      {16, 5, 201, "1.1.'0016\" OR 1=1 --", "8|1.1.'0016\" OR 1=1 --|201"},     // quote kept as it is
      {17, 2, 201, "", "8||201"},                                              // no recibo element
  };
  std::vector<std::tuple<std::string, int, std::string>> respostas;
  for (const TCaso& c : casos) {
    // The prefix has 34 characters and the code adds two, giving the 36 of the other Ids.
    // Transaction codes in this table must therefore have two digits.
    const std::string id = "ID11122233300000020250805100000000" + std::to_string(c.transacao);
    Transacao(c.transacao, "S-1200", c.status, id, 10);
    respostas.emplace_back(id, c.codigo, c.recibo);
  }
  // One batch answers all the cases, so the refused event and those without a receipt or with
  // quotes in it are read beside the others and must not disturb them.
  Lote(10, RetornoLote(respostas));
  // The exclusion of 13 and the rectification of 14 must exist before the recovery runs, because
  // the final status is worked out from them at that moment. The S-3000 counts here as processed,
  // with status 8, and the rectifying event with status 9.
  Transacao(30, "S-3000", 8);
  Exec("INSERT INTO ESOCIALDADOSS3000 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESOCIALTRANSACAOEXC) VALUES (1, "
       "30, 13)");
  Transacao(31, "S-1200", 9);
  Exec("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAORETIF = 14 WHERE CODIGOESOCIALTRANSACAO = 31");
  const pl::TnResultadoExecucao r = Recuperar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(Arvore(r).find("Processo concluído."), std::string::npos) << Arvore(r);
  for (const TCaso& c : casos)
    EXPECT_EQ(Texto("SELECT STATUS || '|' || COALESCE(RECIBO, '-') || '|' || COALESCE(CODIGORESPOSTAESOCIAL, '-') "
                    "FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " +
                    std::to_string(c.transacao)),
              c.esperado)
        << c.transacao;
}

TEST_P(RetornoeSocialTelas, RecuperaReciboSemEsperaOuComRetornoIncompleto) {
  {
    // With nothing waiting the run simply ends as concluded, without an error line.
    const pl::TnResultadoExecucao r = Recuperar();
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_NE(Arvore(r).find("Processo concluído."), std::string::npos);
  }
  // the first event's return lacks processamento: nothing is written
  Transacao(11, "S-1200", 2, "ID1112223330000002025080510000000011", 10);
  Transacao(12, "S-1200", 2, "ID1112223330000002025080510000000012", 10);
  std::string xml = RetornoLote({{"ID1112223330000002025080510000000011", 201, "1.1.1"},
                                 {"ID1112223330000002025080510000000012", 201, "1.1.2"}});
  // Removes the first processamento block with its closing tag, whose 16 characters are the number
  // added to the end position. Only the first event loses its answer; the second stays complete.
  const auto p = xml.find("<processamento>");
  xml.erase(p, xml.find("</processamento>") + 16 - p);
  Lote(10, xml);
  const pl::TnResultadoExecucao r = Recuperar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(Arvore(r).find("Ocorreu erro: "), std::string::npos) << Arvore(r);
  EXPECT_EQ(Arvore(r).find("Processo concluído."), std::string::npos) << Arvore(r);
  // The second event had a good answer and still must not change: one incomplete event holds back
  // the whole batch, so there is never a batch recovered by halves.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE STATUS <> 2 AND OPERACAO <> 6"), "0");
}

// ------------------------------------------------------------ reopening and closing

class RetornoeSocialAberturaFechamento : public RetornoeSocialTelas {
 protected:
  // Adds one worker and the periods from January to March 2024. March being the last period, a
  // closing from 01/2024 covers three months, and a later start has nothing to close.
  void SetUp() override {
    RetornoeSocialTelas::SetUp();
    if (!banco_) return;
    // Registered for the whole fixture because closing asks about the immediate DCTFWeb
    // transmission. The cases that reopen add their own answer for that question.
    Responder("transmissão imediata da DCTFWeb", "Não");
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Trabalhador', '52998224725')");
    Contrato(1, 1, 1, 1);
    // dismissed before the months: each closes without movement
    Exec(
        "UPDATE FUNCCONTRATO SET DATADEM = DATE '2023-12-31' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = "
        "1");
    for (int m = 1; m <= 3; ++m) Periodo(1, m, 1, 2024, m);
  }
  static pl::TnResultadoExecucao Rodar(const std::string& tipo, const std::string& compet, const std::string& eventos,
                                       std::vector<std::pair<std::string, std::string>> mais = {}) {
    // Type "2" closes and "1" reopens. An empty event list leaves the parameter out of the
    // request, so the screen's own default applies; that differs from sending "-1", which stands
    // for a list with nothing selected.
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPeSocialGerarEventosAberturaFechamento";
    p.ConferirSelecao = false;
    p.Valores = {{"pTipoEvento", tipo}, {"pCompetIni", compet}, {"pEmpresas", "1"}};
    if (!eventos.empty()) p.Valores.push_back({"pEventoInicialPeriodico", eventos});
    for (auto& m : mais) p.Valores.push_back(m);
    return pl::ExecutarTela(p);
  }
  static std::string Competencias(const std::string& tabela) {
    // Gives the months in the order in which they were recorded, since the codes come from a
    // rising sequence. "01 02 03" thus means that January was written first, and the direction of
    // the run can be tested.
    auto ds = pl::ExecutarSQL("SELECT COMPET FROM " + tabela + " ORDER BY CODIGOESOCIALTRANSACAO");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += (r.empty() ? "" : " ") + pl::FormatDateTime("mm", ds->Fields(0)->AsDateTime());
    return r;
  }
};

TEST_P(RetornoeSocialAberturaFechamento, FechamentoAvancaEReaberturaVolta) {
  // Closing goes forward from the first month and reopening goes back from the last one. Testing
  // only which months were recorded would not notice a change in that order.
  Responder("reabertura", "Sim");
  const pl::TnResultadoExecucao f = Rodar("2", "01/2024", "");
  ASSERT_EQ(f.Codigo, pl::csConcluido) << f.Mensagem << Arvore(f);
  EXPECT_EQ(Competencias("ESOCIALDADOSS1299"), "01 02 03");
  const pl::TnResultadoExecucao a = Rodar("1", "01/2024", "");
  ASSERT_EQ(a.Codigo, pl::csConcluido) << a.Mensagem << Arvore(a);
  EXPECT_EQ(Competencias("ESOCIALDADOSS1298"), "03 02 01");
}

// A period reopened and not closed again is not reopened a second time,
// pending or processed (eSocial refuses it): nothing recorded, the
// reopening in force named; once closed again it reopens.
TEST_P(RetornoeSocialAberturaFechamento, SegundaReaberturaRecusadaNomeandoAVigente) {
  Responder("reabertura", "Sim");
  ASSERT_EQ(Rodar("2", "03/2024", "12991").Codigo, pl::csConcluido);
  // A second closing of the same month is refused by naming the S-1299 in force. The result is
  // kept, because the refusal of a second reopening must end with the same code.
  const pl::TnResultadoExecucao fechada = Rodar("2", "03/2024", "12991");
  EXPECT_NE(Arvore(fechada).find("já fechada pelo evento S-1299"), std::string::npos) << Arvore(fechada);
  const pl::TnResultadoExecucao a = Rodar("1", "03/2024", "12981");
  ASSERT_EQ(a.Codigo, pl::csConcluido) << a.Mensagem << Arvore(a);
  ASSERT_EQ(Transacoes("S-1298"), 1);
  // The code comes from the sequence and cannot be a literal, so it is read back and placed into
  // the expected message.
  const std::string reabertura =
      Texto("SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1298'");
  const std::string recusa =
      "Empresa 1 competência 03/2024 já reaberta pelo evento S-1298 (transação " + reabertura +
      "), sem fechamento (S-1299) depois dele: o eSocial recusa uma segunda reabertura.";
  for (const char* status : {"0", "8"}) {  // pending, then processed
    SCOPED_TRACE(status);
    // Sets the reopening to pending and then to processed, showing that either one blocks another.
    // A count that stays at 1 proves that the refusal came before anything was recorded.
    Exec(std::string("UPDATE ESOCIALTRANSACAO SET STATUS = ") + status + " WHERE EVENTO = 'S-1298'");
    const pl::TnResultadoExecucao b = Rodar("1", "03/2024", "12981");
    EXPECT_NE(Arvore(b).find(recusa), std::string::npos) << Arvore(b);
    EXPECT_EQ(Transacoes("S-1298"), 1);
    // told as the closing side tells a closing in force
    EXPECT_EQ(b.Codigo, fechada.Codigo) << Arvore(b) << Arvore(fechada);
  }
  // The new closing is recorded after the reopening and lifts the block. The counts of two show
  // that the month went through a full second cycle of closing and reopening.
  ASSERT_EQ(Rodar("2", "03/2024", "12991").Codigo, pl::csConcluido);
  ASSERT_EQ(Transacoes("S-1299"), 2);
  EXPECT_EQ(Rodar("1", "03/2024", "12981").Codigo, pl::csConcluido);
  EXPECT_EQ(Transacoes("S-1298"), 2);
}

TEST_P(RetornoeSocialAberturaFechamento, ListaVaziaECompetenciaPosteriorRecusadas) {
  // The two refusals differ in kind. An empty selection is a failure of the run with its message,
  // while a competence after the last period, 03/2024, is a fault of one parameter, reported as
  // csParametro with the parameter's name in Alias.
  const pl::TnResultadoExecucao v = Rodar("2", "01/2024", "-1");
  EXPECT_EQ(v.Codigo, pl::csFalha) << v.Mensagem;
  EXPECT_NE(v.Mensagem.find("Selecione ao menos um evento para continuar."), std::string::npos) << v.Mensagem;
  const pl::TnResultadoExecucao p = Rodar("2", "05/2024", "12991");
  EXPECT_EQ(p.Codigo, pl::csParametro);
  EXPECT_EQ(p.Alias, "pCompetIni");
  EXPECT_NE(p.Mensagem.find("03/2024"), std::string::npos) << p.Mensagem;
  EXPECT_EQ(Transacoes("S-1299"), 0);
}

// The S-1250 exclusion option: enabled, required and "1" for a closing
// with S-1250 up to 06/2021, "0" without S-1250, disabled and empty after.
TEST_P(RetornoeSocialAberturaFechamento, OpcaoExclusaoApuracaoS1250) {
  struct TCaso {
    const char* tipo;
    const char* compet;
    const char* eventos;
    bool habilitado;
    const char* valor;
  };
  const TCaso casos[] = {
      {"2", "05/2021", "12991;1250", true, "1"},
      {"2", "05/2021", "12991", true, "0"},
      {"2", "07/2021", "12991;1250", false, ""},
      {"1", "05/2021", "12981", false, ""},
  };
  for (const TCaso& c : casos) {
    // The screen's data module is driven directly and never executed, since the rule under test is
    // how the fields react to each other. A new one per case keeps a value left by the case before
    // out of the next.
    pl::TnComponent* comp = pl::CriarDMNovo("TnMoxDPeSocialGerarEventosAberturaFechamento");
    auto* dm = dynamic_cast<pl::TnDMDovodOroza*>(comp);
    ASSERT_NE(dm, nullptr);
    // The option depends on these three together: type, competence and the list of events. The
    // last case has a competence inside the limit and is still disabled, because reopening never
    // offers the option.
    dm->SetControlValues("pTipoEvento", c.tipo);
    dm->SetControlValues("pCompetIni", c.compet);
    dm->SetControlValues("pEventoInicialPeriodico", c.eventos);
    EXPECT_EQ(dm->EdEnabledField("pIndexCAPURS1250"), c.habilitado) << c.compet << " " << c.eventos;
    EXPECT_EQ(dm->Item("pIndexCAPURS1250").Requerid, c.habilitado) << c.compet << " " << c.eventos;
    EXPECT_EQ(dm->Param("pIndexCAPURS1250"), c.valor) << c.compet << " " << c.eventos;
    pl::DestruirDMDefinitivo(comp);
  }
}

// ------------------------------------------------------------ rectification

class RetornoeSocialRetificacao : public RetornoeSocialTelas {
 protected:
  void SetUp() override {
    RetornoeSocialTelas::SetUp();
    if (!banco_) return;
    Responder("Confirma a retificação", "Sim");
    // 1: a processed S-2206 of July; 2 <- 3 <- 4: a chain of processed S-2206
    // and their rectifications; 5: a processed S-2206 of August; then what
    // is never rectified: a table event, an S-3000, a batch, a scheduled
    // and a batched S-1200.
    Transacao(1, "S-2206", 8);
    // The first of the chain is an ordinary inclusion, and the two after it use operation 4. The
    // link runs from the newer to the older through CODIGOESOCIALTRANSACAORETIF, so 4 points to 3
    // and 3 to 2.
    Transacao(2, "S-2206", 8);
    Transacao(3, "S-2206", 8, {}, 0, 4);
    Transacao(4, "S-2206", 15, {}, 0, 4);
    Exec("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAORETIF = 2 WHERE CODIGOESOCIALTRANSACAO = 3");
    Exec("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAORETIF = 3 WHERE CODIGOESOCIALTRANSACAO = 4");
    Transacao(5, "S-2206", 8, {}, 0, 1, "2025-08-01");
    Transacao(6, "S-1000", 8);
    Transacao(7, "S-3000", 8);
    Transacao(8, "ENVIOLOTEEVENTOS", 8, {}, 0, 6);
    Transacao(9, "S-1200", 0);
    Transacao(10, "S-1200", 7);
  }
  // Starts with the company alone and adds what the case gives, so an empty list is a request
  // without any selection and not one with blank values.
  static pl::TnResultadoExecucao Retificar(std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPRetificacaoESocialTransacao";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", "1"}};
    for (auto& v : valores) p.Valores.push_back(v);
    return pl::ExecutarTela(p);
  }
  // The transactions rectified by the run: "rectified code:event" of each new one.
  static std::string Retificadas() {
    // The hand-written rows stay below 1000, so a code above 999 marks a row made by the screen.
    // The text reads "4:S-2206" when the new event rectifies transaction 4.
    auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAORETIF, EVENTO FROM ESOCIALTRANSACAO WHERE "
                              "CODIGOESOCIALTRANSACAO > 999 ORDER BY CODIGOESOCIALTRANSACAORETIF");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += (r.empty() ? "" : " ") + ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString();
    return r;
  }
};

TEST_P(RetornoeSocialRetificacao, SelecaoECadeiasDeRetificacao) {
  struct TCaso {
    const char* nome;
    std::vector<std::pair<std::string, std::string>> valores;
    const char* retificadas;
    int avisosCadeia;
  };
  // The two selected in the first case both lead to 4, the newest of their chain, so one
  // rectification and one notice result. Choosing 4 itself needs no notice. In the last case the
  // month is compared with the event's own date, and only transaction 5 is dated in August.
  const TCaso casos[] = {
      {"duas da mesma cadeia", {{"pCodigoeSocialTransacao", "2;3"}}, "4:S-2206", 1},
      {"a mais nova da cadeia", {{"pCodigoeSocialTransacao", "4"}}, "4:S-2206", 0},
      {"nunca retificáveis", {{"pCodigoeSocialTransacao", "6..10"}}, "", 0},
      {"competência pela DATA", {{"pCompet", "08/2025"}}, "5:S-2206", 0},
  };
  for (const TCaso& c : casos) {
    // The rectifications of the case before would lengthen the chains, with a new row pointing to
    // 4. Deleting them gives each case the same starting chain.
    Exec("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO > 999");
    const pl::TnResultadoExecucao r = Retificar(c.valores);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << c.nome << ": " << r.Mensagem;
    const std::string a = Arvore(r);
    EXPECT_NE(a.find("Processo concluído."), std::string::npos) << c.nome << a;
    EXPECT_EQ(Retificadas(), c.retificadas) << c.nome << a;
    std::size_t n = 0;
    // Counts the occurrences by searching again from one character after the last find. The number
    // matters, as a notice repeated for each selected transaction would pass a plain search.
    for (std::size_t p = a.find("Foi localizada a retificação"); p != std::string::npos;
         p = a.find("Foi localizada a retificação", p + 1))
      ++n;
    EXPECT_EQ(n, static_cast<std::size_t>(c.avisosCadeia)) << c.nome << a;
  }
  // the notice names the newest transmitted rectification and the selected transaction
  Exec("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO > 999");
  const std::string a = Arvore(Retificar({{"pCodigoeSocialTransacao", "3"}}));
  EXPECT_NE(a.find("Foi localizada a retificação 4 já transmitida referente a esta transação: 3, desta forma iremos "
                   "gerar a retificação com base nesta transação."),
            std::string::npos)
      << a;
}

TEST_P(RetornoeSocialRetificacao, AbortadaSemParametrosOuSemConfirmacao) {
  const pl::TnResultadoExecucao r = Retificar({});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(Arvore(r).find("Processo Abortado. Para executar o processo de retificação é necessário indicar os "
                           "parâmetros pertinentes."),
            std::string::npos);
  // The fixture already answered this question with "Sim". The script is cleared first, so that
  // the only answer left is the refusal.
  pl::TnRespostasDialogo::Instancia().Limpar();
  Responder("Confirma a retificação", "Não");
  const pl::TnResultadoExecucao n = Retificar({{"pCodigoeSocialTransacao", "1"}});
  EXPECT_NE(Arvore(n).find("Processo Abortado pelo Usuário."), std::string::npos) << Arvore(n);
  EXPECT_EQ(Retificadas(), "");
}

// ------------------------------------------------------------ exclusion of unsent transactions

class RetornoeSocialExclusao : public RetornoeSocialTelas {
 protected:
  void SetUp() override {
    RetornoeSocialTelas::SetUp();
    if (!banco_) return;
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Trabalhador', '52998224725')");
    Contrato(1, 1, 1, 1);
    Periodo(1, 1, 1, 2025, 7);
    Calculado(1, 1, 1);
    // Marks the period as having already produced both events. The exclusion has to clear the mark
    // of the event it excludes, or the event could not be generated anew.
    Exec("UPDATE FUNCPERCALCULO SET GEROUTRANSACAOESOCIAL1200 = 1, GEROUTRANSACAOESOCIAL1210 = 1");
  }
  static pl::TnResultadoExecucao Excluir(const std::string& transacoes = "") {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPExclusaoESocialTransacao";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pCodigoeSocialTransacao", transacoes}};
    return pl::ExecutarTela(p);
  }
  static std::string Status() {
    // Lists code and status of the whole table, batches included, so a case sees in one text both
    // what changed and what had to stay.
    auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO, STATUS FROM ESOCIALTRANSACAO ORDER BY 1");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += (r.empty() ? "" : " ") + ds->Fields(0)->AsString() + "=" + ds->Fields(1)->AsString();
    return r;
  }
};

TEST_P(RetornoeSocialExclusao, ExcluiNaoEnviadasForaDeLoteProtegido) {
  // 50: a batch being sent (7) protects 51; 52: the worker's S-1200 of July;
  // 53: processed; 54: another bookkeeping; 60: a scheduled batch with 61.
  Transacao(50, "ENVIOLOTEEVENTOS", 7, {}, 0, 6);
  // Pending and of the right kind, it is kept back only by its batch, which is already being sent.
  // Compare 61, whose batch is still scheduled and which is excluded together with it.
  Transacao(51, "S-1200", 0, {}, 50);
  Transacao(52, "S-1200", 0);
  Exec("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO) VALUES "
       "(1, 52, DATE '2025-07-01', '52998224725', 1)");
  Transacao(53, "S-1200", 8);
  Transacao(54, "S-1200", 1);
  Exec("UPDATE ESOCIALTRANSACAO SET ESCRITURACAO = 2 WHERE CODIGOESOCIALTRANSACAO = 54");
  Transacao(60, "ENVIOLOTEEVENTOS", 0, {}, 0, 6);
  Transacao(61, "S-1210", 3, {}, 60);
  Responder("Confirmar exclusão das transações", "Sim");
  const pl::TnResultadoExecucao r = Excluir();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string a = Arvore(r);
  EXPECT_NE(a.find("Atualizado campos para gerar novamente eventos S-1200 e S-1210 "), std::string::npos) << a;
  // The three altered are 52, 60 and 61. Transaction 51 is held by its batch, 53 is already
  // processed and 54 belongs to another bookkeeping.
  EXPECT_NE(a.find("Processo concluído. Quantidade de Registros Alterados: 3"), std::string::npos) << a;
  // the excluded batch is rescheduled afterwards
  EXPECT_EQ(Status(), "50=7 51=0 52=13 53=8 54=1 60=2 61=13");
  // Only the S-1200 mark goes back to 0, because 52 carries the worker's CPF and month. The
  // excluded S-1210 has no data row naming a worker, and its mark stays at 1.
  EXPECT_EQ(Texto("SELECT GEROUTRANSACAOESOCIAL1200 || '|' || GEROUTRANSACAOESOCIAL1210 FROM FUNCPERCALCULO"), "0|1");
}

TEST_P(RetornoeSocialExclusao, NadaAExcluirRecusaEAreaDeTrabalho) {
  Transacao(53, "S-1200", 8);
  Responder("Confirmar exclusão das transações", "Não");
  const pl::TnResultadoExecucao n = Excluir();
  // Refusing the question ends the run without the closing line, so a count is never shown for
  // something that was not done.
  EXPECT_EQ(Arvore(n).find("Processo concluído"), std::string::npos) << Arvore(n);
  pl::TnRespostasDialogo::Instancia().Limpar();
  Responder("Confirmar exclusão das transações", "Sim");
  const pl::TnResultadoExecucao r = Excluir();
  const std::string a = Arvore(r);
  const auto reset = a.find("Atualizado campos para gerar novamente eventos S-1200 e S-1210 ");
  const auto fim = a.find("Processo concluído. Quantidade de Registros Alterados: 0");
  ASSERT_NE(fim, std::string::npos) << a;
  // Checks the order of the two messages. It also covers the absence of the first, because find
  // then returns npos, the largest possible value, and the comparison fails.
  EXPECT_LT(reset, fim) << a;
  // opened by a work area: no question, the count in the hidden item
  pl::TnRespostasDialogo::Instancia().Limpar();
  // Clears the questions of the earlier runs, so that an empty list afterwards speaks for the run
  // below alone.
  perguntas_.clear();
  Transacao(52, "S-1200", 0);
  // The third argument names the screen that opens this one. Opened by the work area, the
  // exclusion does not ask for confirmation and hands its count back in a parameter instead of
  // relying on the message.
  pl::TnComponent* comp = pl::CriarDM("TnMoxDPExclusaoESocialTransacao", nullptr, "TnMoxDPAreaTrabalhoeSocial");
  auto* dm = dynamic_cast<pl::TnDMDovodOroza*>(comp);
  ASSERT_NE(dm, nullptr);
  dm->SetControlValues("pCodigoEmpresa", "1");
  dm->Executar();
  EXPECT_TRUE(perguntas_.empty());
  EXPECT_EQ(dm->Param("pQtdRegistrosAlterados"), "1");
  pl::DestruirDMDefinitivo(comp);
  EXPECT_EQ(Status(), "52=13 53=8");
}

// The system's own transactions (recorded by the ledger's writer, not by
// hand): the exclusion screen excludes the unsent one and counts it, the
// rectification screen rectifies the processed one. The writer's builders
// of S-1200 and S-2206 are taken out so the minimal document is stored
// (the payroll is not what these screens look at).
class RetornoeSocialTransacoesProprias : public RetornoeSocialExclusao {
 protected:
  // The base TearDown puts back the table and contract builders but not the periodic ones, so the
  // S-1200 builder emptied by Gravar has to be registered again here.
  void TearDown() override {
    pl::RegistrarMontadoresXMLNaoPeriodicoseSocial();
    pl::RegistrarMontadoresXMLPeriodicoseSocial();
    RetornoeSocialExclusao::TearDown();
  }
  static int Qtd(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }
  // Records an event the way the system does and returns the code taken from the sequence. The
  // builder of that event is emptied before the save, because the save is what would call it.
  // Inside this class the name hides the file-writing Gravar of the base.
  static long long Gravar(const char* evento, std::vector<pl::TnCampoeSocial> dados) {
    pl::RegistrarMontadorXMLeSocial(evento, {});
    pl::TnTransacaoeSocial t;
    t.Empresa = 1;
    t.Evento = evento;
    t.Data = pl::EncodeDate(2025, 7, 1);
    t.Operacao = pl::TneSocialTipoOperacao::ntoInclusao;
    t.Dados = std::move(dados);
    return pl::GravarTransacaoeSocial(t);
  }
};

TEST_P(RetornoeSocialTransacoesProprias, ExclusaoERetificacaoAgem) {
  const long long remun = Gravar("S-1200", {{"COMPET", pl::Variant::FromDate(pl::EncodeDate(2025, 7, 1))},
                                            {"CPFFUNC", std::string("52998224725")},
                                            {"INDAPURACAO", 1}});
  // The exclusion leaves other bookkeepings alone, so the writer must fill in the value the screen
  // looks for. The hand-written rows of the other cases set it themselves and could not reveal a
  // difference.
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE ESCRITURACAO = 1"), 1);
  Responder("Confirmar exclusão das transações", "Sim");
  const pl::TnResultadoExecucao r = Excluir();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(Arvore(r).find("Processo concluído. Quantidade de Registros Alterados: 1"), std::string::npos) << Arvore(r);
  EXPECT_EQ(Status(), std::to_string(remun) + "=13");

  const long long alt = Gravar("S-2206", {{"CODIGOFUNCCONTR", 1}});
  // A new transaction is still unsent, so it gets the status and receipt that a processed one
  // would have. Without that the rectification would pass over it.
  Exec("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.0000000000012345678' WHERE CODIGOESOCIALTRANSACAO = " +
       std::to_string(alt));
  Responder("Confirma a retificação", "Sim");
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPRetificacaoESocialTransacao";
  p.ConferirSelecao = false;
  p.Valores = {{"pCodigoEmpresa", "1"}, {"pCodigoeSocialTransacao", std::to_string(alt)}};
  const pl::TnResultadoExecucao f = pl::ExecutarTela(p);
  ASSERT_EQ(f.Codigo, pl::csConcluido) << f.Mensagem;
  EXPECT_NE(Arvore(f).find("Processo concluído."), std::string::npos) << Arvore(f);
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2206' AND ESCRITURACAO = 1 AND "
                "CODIGOESOCIALTRANSACAORETIF = " +
                std::to_string(alt)),
            1);
}

// ------------------------------------------------------------ contract changes

class RetornoeSocialAlteracaoContratual : public RetornoeSocialTelas {
 protected:
  void SetUp() override {
    RetornoeSocialTelas::SetUp();
    if (!banco_) return;
    // Contract changes need a start date for event type 2, which the base fixture does not give.
    // Company 2 has no configuration at all and so remains outside.
    Exec("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 1, 2, DATE "
         "'2018-05-01')");
    // The bond of the contract type decides the event: contract 1 with bond 1 gets an S-2206, and
    // contract 2, moved to the second type below, gets an S-2306.
    Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)");
    Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (2, 'Autônomo', 2)");
    for (int p = 1; p <= 6; ++p)
      Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + std::to_string(p) +
           ", 'Pessoa', '0000000000" + std::to_string(p) + "')");
    for (int c = 1; c <= 6; ++c) Contrato(1, c, c, 1);
    Exec("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2 WHERE CODIGOFUNCCONTR = 2");
    // 1: admitted by S-2200; 2: by S-2300; 3: no admission; 4: admitted, with
    // a later change; 5: admission recorded, not processed yet (status 0);
    // 6: only a replaced admission (status 5), which counts for nothing
    Admissao(11, "S-2200", "ESOCIALDADOSS2200", 1);
    Admissao(12, "S-2300", "ESOCIALDADOSS2300", 2);
    Admissao(14, "S-2200", "ESOCIALDADOSS2200", 4);
    Admissao(16, "S-2200", "ESOCIALDADOSS2200", 5, 0);
    Admissao(17, "S-2200", "ESOCIALDADOSS2200", 6, 5);
    // Dated 1 September, after the change of 1 August that the case asks for. This makes it a
    // later change and holds contract 4 back.
    Transacao(15, "S-2206", 8, {}, 0, 1, "2025-09-01");
    Exec("INSERT INTO ESOCIALDADOSS2206 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 15, 4)");
  }
  static void Admissao(long long transacao, const char* evento, const char* tabela, int contrato,
                       int status = 8) {
    // Each admission event keeps its data in a table of its own, so the caller passes the table
    // with the event. The row there is what ties the transaction to the contract.
    Transacao(transacao, evento, status);
    Exec(std::string("INSERT INTO ") + tabela + " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, " +
         std::to_string(transacao) + ", " + std::to_string(contrato) + ")");
  }
};

TEST_P(RetornoeSocialAlteracaoContratual, UmEventoPorContratoAdmitidoConformeVinculo) {
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPeSocialGerarEventosAlteracaoContratual";
  p.ConferirSelecao = false;
  // One run covers six contracts and two companies. Of the contracts, 1 and 2 go through, 3 and 6
  // have no admission that counts, 4 has a later change and 5 waits for its admission to be
  // processed, which gives the total of 2.
  p.Valores = {{"pDataAlteracao", "01/08/2025"}, {"pEvento", "S-2206"}, {"pCodigoEmpresa", "1;2"}};
  const pl::TnResultadoExecucao r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  const std::string a = Arvore(r);
  EXPECT_NE(a.find("Empresa: 1 - Contrato 3, sem evento de admissão!"), std::string::npos) << a;
  EXPECT_NE(
      a.find("Empresa: 1 - Contrato 5: a admissão (transação 16) ainda não foi processada pelo eSocial; "
             "importe o retorno dela e gere a alteração contratual depois."),
      std::string::npos)
      << a;
  // A pending admission must not be reported as a missing one as well, since the user is told to
  // do something different in each situation.
  EXPECT_EQ(a.find("Contrato 5, sem evento de admissão!"), std::string::npos) << a;
  EXPECT_NE(a.find("Empresa: 1 - Contrato 6, sem evento de admissão!"), std::string::npos) << a;
  EXPECT_NE(a.find("Empresa: 1 - Contrato 4, com alteração contratual futura!"), std::string::npos) << a;
  EXPECT_NE(a.find("Empresa: 1-Empresa 1 - Total de contratos: 2 contratos!"), std::string::npos) << a;
  EXPECT_NE(a.find("Empresa \"2-Empresa 2\" não atende à data de faseamento!"), std::string::npos) << a;
  // A new event has its contract in only one of the two data tables, so COALESCE takes whichever
  // is there. Codes above 999 keep out the admissions and the change written by hand.
  auto ds = pl::ExecutarSQL(
      "SELECT T.EVENTO, COALESCE(A.CODIGOFUNCCONTR, B.CODIGOFUNCCONTR) CONTRATO, T.DATA, T.ORIGEMTRANSACAO "
      "FROM ESOCIALTRANSACAO T LEFT JOIN ESOCIALDADOSS2206 A ON A.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
      "A.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO LEFT JOIN ESOCIALDADOSS2306 B ON B.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND B.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOESOCIALTRANSACAO > 999 "
      "ORDER BY 2");
  std::string r2;
  for (ds->First(); !ds->Eof(); ds->Next())
    r2 += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + ":" +
          pl::FormatDateTime("dd/mm/yyyy", ds->Fields(2)->AsDateTime()) + ":" + ds->Fields(3)->AsString() + ";";
  EXPECT_EQ(r2,
            "S-2206:1:01/08/2025:GERADO A PARTIR DO PROCESSO DE EVENTOS DE ALTERACAO CONTRATUAL;"
            "S-2306:2:01/08/2025:GERADO A PARTIR DO PROCESSO DE EVENTOS DE ALTERACAO CONTRATUAL;");
}

// The web edition: the options follow their field expressions on the
// initial competence.
TEST_P(RetornoeSocialAberturaFechamento, EdicaoNuvemHabilitaPorExpressoes) {
  // The flag is global and has to be turned off again at the end. No list of events is set here:
  // in this edition the type and the competence are enough to enable or disable the option, with
  // 05/2021 inside the limit and 07/2021 beyond it.
  pl::SetEhCloud(true);
  for (const auto& [compet, habilitado] : {std::pair{"05/2021", true}, std::pair{"07/2021", false}}) {
    pl::TnComponent* comp = pl::CriarDMNovo("TnMoxDPeSocialGerarEventosAberturaFechamento");
    auto* dm = dynamic_cast<pl::TnDMDovodOroza*>(comp);
    ASSERT_NE(dm, nullptr);
    dm->SetControlValues("pTipoEvento", "2");
    dm->SetControlValues("pCompetIni", compet);
    EXPECT_EQ(dm->EdEnabledField("pIndexCAPURS1250"), habilitado) << compet;
    pl::DestruirDMDefinitivo(comp);
  }
  pl::SetEhCloud(false);
}

}  // namespace teste
