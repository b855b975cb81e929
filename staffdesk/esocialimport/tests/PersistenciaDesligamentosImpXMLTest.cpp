// The persistence of staged terminations into payroll terminations: the
// status table and the typed cause, each termination's own amounts, the
// record's notice, worked days and payment date, the S-2299 transaction
// (a known receipt reused, none without the work area), and a file read,
// staged and persisted with its amounts.
#include <cstdio>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaDesligamentosImpXML.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2299.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Formats with two fixed decimals, so amounts read back as doubles can be compared as exact text:
// 2.5 gives "2.50". snprintf cuts the text at 39 characters instead of overrunning the buffer.
std::string Num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// The input of Stage, filled by position in braces, so the order of the members matters: a new one
// belongs at the end, with a default. The nullable dates and codes take nullptr and become SQL
// NULL. id, cpf, matricula and recibo go through std::string, which must not receive nullptr.
struct TnDesligStage {
  const char* id;
  const char* cpf;
  const char* matricula;  // "" reaches the contract by the CPF
  const char* motivo;     // nullptr: S-2399 without motive
  const char* deslig;     // yyyy-mm-dd or nullptr
  const char* term = nullptr;
  // A staged receipt of "0" stands for no receipt: the transaction then gets an empty RECIBO.
  const char* recibo = "0";
  const char* indPagtoAPI = nullptr;
  const char* projFim = nullptr;
  const char* avPrv = nullptr;
};

// One amount of a staged termination. id and cpf must repeat those of the TnDesligStage it belongs
// to, since the amount has no other link to it. rubrica reaches a payroll event through
// IMPXMLRUBRICARELAC.
struct TnVerbaStage {
  const char* id;
  const char* cpf;
  const char* rubrica;
  double qtd;
  double valor;
};

// Seeds one company with four contracts and gives the tests short ways to stage rows, open the
// screen, edit its grid and read results back as text. It is parameterised by database type, so
// the same expectations hold for both.
class PersistenciaDesligamentosImpXML : public FixtureLeitoreseSocial {
 protected:
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    // A skip in the base SetUp ends just that function. Without this return the inserts below
    // would still run, with no database ready for them.
    if (IsSkipped()) return;
    // Contracts 10, 20, 30 and 40 belong to persons 1 to 4. Motive 02 leads to cause 7, which
    // carries the withdrawal and leave codes; cause 8 has a description alone and no motive leads
    // to it. Motive 99 and rubric RX have relation rows whose target is left NULL, which is how an
    // unrelated motive (status 1) and an unrelated rubric (status 6) come about. R1 leads to event
    // 101 and R2 to 102.
    for (const char* sql : {
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (1, DATE '2020-01-01', 2)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '123.456.789-09')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bruno', '987.654.321-00')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (3, 'Carla', '111.222.333-96')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (4, 'Davi', '222.333.444-05')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL) VALUES (1, 10, 1, 1, DATE '2019-03-01', 'M1')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL) VALUES (1, 20, 2, 1, DATE '2020-03-01', 'M2')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL) VALUES (1, 30, 3, 1, DATE '2020-03-01', 'M-77')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL) VALUES (1, 40, 4, 1, DATE '2020-03-01', 'M4')",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOSAQUE, TIPOAFASTSEFIP, TIPOAFASTCAGED, "
             "TIPOAFASTRAIS) VALUES (7, 'Sem justa causa', '01', 'I1', '31', 11)",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA) VALUES (8, 'Término de contrato')",
             "INSERT INTO IMPXMLCAUSADEMISSAORELAC (CODIGOEMPRESA, MTVDESLIG, CODIGOCAUSA) VALUES (1, '02', 7)",
             "INSERT INTO IMPXMLCAUSADEMISSAORELAC (CODIGOEMPRESA, MTVDESLIG) VALUES (1, '99')",
             "INSERT INTO ESOCIALMOTIVODESLIG (CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG) VALUES ('02', 'Rescisão sem "
             "justa causa')",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, CODIGOEVENTO) VALUES (1, 'R1', 101)",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, CODIGOEVENTO) VALUES (1, 'R2', 102)",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR) VALUES (1, 'RX')",
         })
      pl::ExecutarSQLDireto(sql);
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // The scripted dialog answers live in one shared instance, so answers left by an earlier test
    // must go before this one queues its own.
    pl::TnRespostasDialogo::Instancia().Limpar();
  }
  // The screens are destroyed before the base fixture is torn down. After a skipped SetUp the list
  // is empty and the loop does nothing.
  void TearDown() override {
    for (pl::TnComponent*& c : telas_) pl::DestruirDMDefinitivo(c);
    pl::TnRespostasDialogo::Instancia().Limpar();
    FixtureLeitoreseSocial::TearDown();
  }

  // nullptr becomes SQL NULL, which the tests need in order to tell a missing date from a date.
  static pl::Variant DataOuNulo(const char* d) {
    return d ? pl::Variant::FromDate(pl::StrToDate(d)) : pl::Variant::Null();
  }
  // nullptr becomes NULL, while "" stays an empty text.
  static pl::Variant TextoOuNulo(const char* t) { return t ? pl::Variant(std::string(t)) : pl::Variant::Null(); }
  // Writes one row as the reader would leave it before any persistence: no status, no typed cause
  // and no transaction. Company 1, layout version 12, the note 'obs' and lawsuit number '0' are
  // fixed.
  static void Stage(const TnDesligStage& s) {
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLDESLIG (CODIGOEMPRESA, IDEVENTO, CPFTRAB, MATRICULA, MTVDESLIG, DTDESLIG, DTTERM, NRRECIBO, "
        "INDPAGTOAPI, DTPROJFIMAPI, DTAVPRV, ESOCIALVERSAO, OBSERVACAO, NRPROCTRAB) VALUES (1, :I, :C, :M, :MT, :D, "
        ":T, :R, :P, :PF, :AV, 12, 'obs', '0')",
        pl::Variant(std::vector<pl::Variant>{std::string(s.id), std::string(s.cpf), std::string(s.matricula),
                                             TextoOuNulo(s.motivo), DataOuNulo(s.deslig), DataOuNulo(s.term),
                                             std::string(s.recibo), TextoOuNulo(s.indPagtoAPI), DataOuNulo(s.projFim),
                                             DataOuNulo(s.avPrv)}));
  }
  // Adds an amount under the fixed lot LOT1. FATORRUBR is not set here; a test that needs a rate
  // updates the row afterwards.
  static void Verba(const TnVerbaStage& v) {
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLDESLIGDETVERB (CODIGOEMPRESA, IDEVENTO, CPFTRAB, CODLOTACAO, CODRUBR, "
                          "QTDRUBR, VRRUBR) VALUES (1, :I, :C, 'LOT1', :R, :Q, :V)",
                          pl::Variant(std::vector<pl::Variant>{std::string(v.id), std::string(v.cpf),
                                                               std::string(v.rubrica), v.qtd, v.valor}));
  }
  // Opens a new screen and runs it, which loads the staged rows and works out their status. Rows
  // staged or related after this call show up after another Executar. The screen is kept in telas_
  // for TearDown, so the returned reference holds until the end of the test.
  TnMoxDPPersistenciaDesligamentosImpXML& Tela() {
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaDesligamentosImpXML");
    telas_.push_back(c);
    auto* t = dynamic_cast<TnMoxDPPersistenciaDesligamentosImpXML*>(c);
    // An ASSERT cannot be used in a function that returns a value, so a failed cast is reported
    // here and the next line would then dereference null.
    EXPECT_NE(t, nullptr);
    t->Executar();
    return *t;
  }
  // "contract/event:STATUS/SELECIONADO " of each row, in the grid's order.
  static std::string Situacao(TnMoxDPPersistenciaDesligamentosImpXML& t) {
    // Walks the grid's own dataset and leaves it at the end. A test that reads fields of a row
    // after this call must first find the row again with Localizar.
    std::string r;
    auto& ds = t.Linhas();
    for (ds.First(); !ds.Eof(); ds.Next())
      r += std::to_string(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger()) + "/" + ds.FieldByName("IDEVENTO")->AsString() +
           ":" + std::to_string(ds.FieldByName("STATUS")->AsInteger()) + "/" +
           std::to_string(ds.FieldByName("SELECIONADO")->AsInteger()) + " ";
    return r;
  }
  // Finds the row by its key (company, event, contract), types the value as a user would and posts
  // it. A refused value throws EnField, so callers that expect a refusal call Cancelar afterwards
  // to drop the open edit.
  static void Editar(TnMoxDPPersistenciaDesligamentosImpXML& t, const char* id, int contrato, const char* campo,
                     const char* valor) {
    pl::TnGradeTela& g = t.Grade();
    // ASSERT leaves just this helper when the row is missing; the calling test goes on with its
    // next line.
    ASSERT_TRUE(g.Localizar({pl::Variant(1), pl::Variant(std::string(id)), pl::Variant(contrato)}));
    g.Editar();
    g.DefinirTexto(campo, valor);
    g.Gravar();
  }
  // Gives "event:reference/value/origin " for each event of the contract, by event code, as in
  // "101:2.50/1234.56/1 ". Complements are not filtered, so an event written under a wrong
  // complement would show here too. A contract without events gives "".
  static std::string Eventos(int contrato) {
    std::string r;
    auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM RESCISAOEVENTO WHERE "
                              "CODIGOFUNCCONTR = :F ORDER BY CODIGOEVENTO",
                              pl::Variant(contrato));
    for (; !ds->Eof(); ds->Next())
      r += std::to_string(ds->Fields(0)->AsInteger()) + ":" + Num(ds->Fields(1)->AsFloat()) + "/" +
           Num(ds->Fields(2)->AsFloat()) + "/" + std::to_string(ds->Fields(3)->AsInteger()) + " ";
    return r;
  }

  // The screens opened by Tela, destroyed in TearDown.
  std::vector<pl::TnComponent*> telas_;
};

// Needs no staged rows: the labels and the status list are there even when the grid is empty.
TEST_P(PersistenciaDesligamentosImpXML, CabecalhosENomesDoStatusPelaGrade) {
  auto& t = Tela();
  const pl::TnGradeTela& g = t.Grade();
  const std::pair<const char*, const char*> rotulos[] = {
      {"MTVDESLIG", "Motivo Desligamento XML"},    {"DESCRICAOMOTIVODESLIG", "Descrição do Motivo "},
      {"DTPROJFIMAPI", "Data Projetada Fim Aviso Prévio"}, {"CODIGOCAUSA", "Código Causa Tovaris"},
      {"TIPOAFASTSEFIP", "Tipo Afastamento SEFIP"}, {"TIPOAFASTCAGED", "Tipo Afastamento Caged"},
      {"TIPOAFASTRAIS", "Tipo Afastamento Rais "}, {"CODIGOMOTDEM", "Motivo Demissão"},
      {"CODIGOEMPRESA", "Codigo Empresa"},          {"STATUS", "Status"}};
  // Labels are compared to the character, including the trailing space that two of them have.
  for (const auto& [campo, rotulo] : rotulos) EXPECT_EQ(g.DataSet()->FieldByName(campo)->DisplayLabel, rotulo) << campo;
  const pl::TnDefinicaoCampo* d = pl::PegarDefinicao(g.DicionarioColuna("STATUS"));
  // The definition is dereferenced next, so a missing one must end the test here.
  ASSERT_NE(d, nullptr);
  // These are the numbers that the Situacao texts in the other tests use: "2/1" is a ticked row to
  // import, "3/0" a duplicate that is not ticked, "4/0" one already imported.
  EXPECT_EQ(d->Opcoes,
            "Causa Demissão Não Relacionado=1;Importar=2;Não Importar - Desligamento Duplicado=3;Importado=4;"
            "Causa Demissao Não Informada=5;Rubrica Não Relacionada/Importada=6;");
}

// Follows five staged rows, chosen to cover statuses 1, 2, 3, 5 and 6, through the status table,
// the refusals while ticking, a typed cause, a first run that succeeds and a second run that fails
// on the duplicate.
TEST_P(PersistenciaDesligamentosImpXML, StatusCausaDigitadaValoresPropriosETransacoes) {
  // Contract 10 twice: by its registration (CPF ...900 sorts first) and by
  // the CPF without registration.
  Stage({"ID-A", "12345678900", "M1", "02", "2024-06-14", nullptr, "1.1.A", "S", "2024-07-14"});
  // ID-B is dated before ID-A and still becomes the duplicate, so it is the row order and not the
  // date that decides which of the two is proposed for import.
  Stage({"ID-B", "12345678909", "", "02", "2024-05-31"});
  // Its date sits in DTTERM, with DTDESLIG and the motive NULL. With no motive there is nothing to
  // look a cause up by, hence status 5.
  Stage({"ID-C", "98765432100", "M2", nullptr, nullptr, "2024-06-15"});  // S-2399
  // Motive 99 has a relation row, but its CODIGOCAUSA is NULL, so it counts as unrelated: status
  // 1, not 5.
  Stage({"ID-D", "11122233396", "M-77", "99", "2024-06-10"});            // motive without cause
  // The motive leads to cause 7 and would allow the import; the amount in RX below is what turns
  // the status into 6.
  Stage({"ID-E", "22233344405", "M4", "02", "2024-06-10"});              // a rubric without event
  Verba({"ID-A", "12345678900", "R1", 2.5, 1234.56});
  Verba({"ID-A", "12345678900", "R2", 1, 10.5});
  Verba({"ID-B", "12345678909", "R1", 1, 999});  // the other staged termination of contract 10
  Verba({"ID-E", "22233344405", "RX", 1, 5});
  // A user's own queued change of contract 10 survives the clean-up.
  pl::ExecutarSQLDireto("INSERT INTO RESCISAOHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, OPERACAO) VALUES (1, 1, "
                        "10, 2)");
  auto& t = Tela();
  // A row with status 2 comes up ticked already, and the other statuses come up unticked.
  EXPECT_EQ(Situacao(t), "10/ID-A:2/1 10/ID-B:3/0 20/ID-C:5/0 30/ID-D:1/0 40/ID-E:6/0 ");
  // Situacao left the dataset at its end, so the row has to be found again before its fields are
  // read.
  ASSERT_TRUE(t.Grade().Localizar({pl::Variant(1), pl::Variant(std::string("ID-C")), pl::Variant(20)}));
  // The S-2399 has no DTDESLIG of its own; the screen shows its DTTERM, 15/06/2024, in that
  // column.
  EXPECT_EQ(t.Linhas().FieldByName("DTDESLIG")->AsDateTime(), pl::EncodeDate(2024, 6, 15));

  // The unrelated cause and the S-2399 without cause cannot be ticked; the
  // duplicate asks.
  EXPECT_THROW(Editar(t, "ID-D", 30, "SELECIONADO", "1"), pl::EnField);
  // The refused edit is still open and must be dropped before the next row is edited.
  t.Grade().Cancelar();
  EXPECT_THROW(Editar(t, "ID-C", 20, "SELECIONADO", "1"), pl::EnField);
  t.Grade().Cancelar();
  // The answer has to be queued before the edit that raises the question. With "Não" the tick is
  // taken back, so ID-B stays at 3/0 below.
  pl::TnRespostasDialogo::Instancia().Adicionar("Existem históricos de alteração de dados cadastrais*", "Não");
  Editar(t, "ID-B", 10, "SELECIONADO", "1");
  EXPECT_EQ(Situacao(t), "10/ID-A:2/1 10/ID-B:3/0 20/ID-C:5/0 30/ID-D:1/0 40/ID-E:6/0 ");
  // A typed cause makes the S-2399 importable; the clerk then ticks it.
  Editar(t, "ID-C", 20, "CODIGOCAUSA", "8");
  // Typing cause 8 moves ID-C from status 5 to 2 but does not tick it, unlike a row that had
  // status 2 from the start.
  EXPECT_EQ(Situacao(t), "10/ID-A:2/1 10/ID-B:3/0 20/ID-C:2/0 30/ID-D:1/0 40/ID-E:6/0 ");
  Editar(t, "ID-C", 20, "SELECIONADO", "1");

  // Two rows are ticked at this point, ID-A and ID-C, and the run handles just these.
  t.PersistirSelecionados();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("Persistência de dados concluída com sucesso!"), std::string::npos) << arvore;
  // An imported row gets status 4 and loses its tick, so a further run does not pick it up again.
  EXPECT_EQ(Situacao(t), "10/ID-A:4/0 10/ID-B:3/0 20/ID-C:4/0 30/ID-D:1/0 40/ID-E:6/0 ");
  ASSERT_TRUE(t.Grade().Localizar({pl::Variant(1), pl::Variant(std::string("ID-C")), pl::Variant(20)}));
  // No motive leads to cause 8, so it can still be shown here only because the typed value was
  // kept.
  EXPECT_EQ(t.Linhas().FieldByName("CODIGOCAUSA")->AsInteger(), 8);

  // Only ID-A's own amounts, not those of ID-B.
  EXPECT_EQ(Eventos(10), "101:2.50/1234.56/1 102:1.00/10.50/1 ");
  // No amounts were staged for ID-C; its termination is written all the same, with no events.
  EXPECT_EQ(Eventos(20), "");
  // The termination record: indemnified notice without notice date.
  auto r = pl::ExecutarSQL("SELECT AVISOPREVIO, DATAAVISOPREVIO, DIASAVINDEN, DATARESC, CODIGOCAUSA, CODIGOSAQUE, "
                           "TIPOAFASTSEFIP, TIPOAFASTCAGED, TIPOAFASTRAIS, DIASTRAB, DATAPGTORESC, TIPORESCISAO, "
                           "COMPLEMENTAR, LOCALHOMOLOGRESC, DIASESTABILIDADE, OBSERVACAO, NUMPROCTRAB, "
                           "QUARENTENAREMUNERADA FROM RESCISAO WHERE CODIGOFUNCCONTR = 10");
  ASSERT_FALSE(r->Eof());
  // Kind 2, an indemnified notice: INDPAGTOAPI is "S" and no notice date was staged, so the notice
  // takes the termination date, 14/06.
  EXPECT_EQ(r->FieldByName("AVISOPREVIO")->AsInteger(), 2);
  EXPECT_EQ(r->FieldByName("DATAAVISOPREVIO")->AsDateTime(), pl::EncodeDate(2024, 6, 14));
  // From 14/06 to the projected end on 14/07: 16 days left in June and 14 in July make 30.
  EXPECT_EQ(r->FieldByName("DIASAVINDEN")->AsInteger(), 30);
  EXPECT_EQ(r->FieldByName("DATARESC")->AsDateTime(), pl::EncodeDate(2024, 6, 14));
  // Cause 7 comes from motive 02 through the relation table. The withdrawal and leave codes
  // checked next are copied from that cause's row.
  EXPECT_EQ(r->FieldByName("CODIGOCAUSA")->AsInteger(), 7);
  // The cause holds the text '01' and the termination reads back as the number 1.
  EXPECT_EQ(r->FieldByName("CODIGOSAQUE")->AsInteger(), 1);
  EXPECT_EQ(r->FieldByName("TIPOAFASTSEFIP")->AsString(), "I1");
  EXPECT_EQ(r->FieldByName("TIPOAFASTCAGED")->AsInteger(), 31);
  EXPECT_EQ(r->FieldByName("TIPOAFASTRAIS")->AsString(), "11");
  // Ana was admitted in 2019, so the count for June starts on the 1st and ends on the 14th.
  EXPECT_EQ(r->FieldByName("DIASTRAB")->AsInteger(), 14);
  // Nothing staged gives a payment date here, so it is computed. The test requires just that it
  // falls after the termination.
  EXPECT_GT(r->FieldByName("DATAPGTORESC")->AsDateTime(), pl::EncodeDate(2024, 6, 14));
  EXPECT_EQ(r->FieldByName("TIPORESCISAO")->AsInteger(), 1);
  EXPECT_EQ(r->FieldByName("COMPLEMENTAR")->AsInteger(), 0);  // the original termination, not a complement
  EXPECT_EQ(r->FieldByName("LOCALHOMOLOGRESC")->AsString(), "0");
  EXPECT_EQ(r->FieldByName("DIASESTABILIDADE")->AsInteger(), 0);
  EXPECT_EQ(r->FieldByName("OBSERVACAO")->AsString(), "obs");
  EXPECT_TRUE(r->FieldByName("NUMPROCTRAB")->IsNull());  // "0" is no lawsuit
  EXPECT_TRUE(r->FieldByName("QUARENTENAREMUNERADA")->IsNull());
  // ID-C has neither a notice date nor INDPAGTOAPI, which gives kind 3, no notice.
  EXPECT_EQ(Inteiro("SELECT AVISOPREVIO FROM RESCISAO WHERE CODIGOFUNCCONTR = 20"), 3);
  EXPECT_EQ(Inteiro("SELECT CODIGOCAUSA FROM RESCISAO WHERE CODIGOFUNCCONTR = 20"), 8);

  // Staged rows: imported, the typed cause kept, the computed payment date
  // not written back; transactions with the receipt, "0" being none.
  auto s = pl::ExecutarSQL("SELECT DL.IDEVENTO, DL.STATUSDESLIG, DL.CODIGOCAUSAAUX, DL.DATAPGTORESC, T.RECIBO, "
                           "T.EVENTO, T.ORIGEMTRANSACAO, D.TIPORESCISAO, D.CODIGOFUNCCONTR FROM IMPXMLDESLIG DL LEFT "
                           "JOIN ESOCIALTRANSACAO T ON T.CODIGOESOCIALTRANSACAO = DL.CODIGOTRANSACAO LEFT JOIN "
                           "ESOCIALDADOSS2299 D ON D.CODIGOESOCIALTRANSACAO = DL.CODIGOTRANSACAO WHERE DL.IDEVENTO "
                           "IN ('ID-A', 'ID-C') ORDER BY DL.IDEVENTO");
  // The query uses left joins, so a staged row without a transaction would still appear, with NULL
  // in the transaction's columns, and the row order would hold.
  EXPECT_EQ(s->FieldByName("STATUSDESLIG")->AsInteger(), 4);
  // ID-A got its cause from the relation table. CODIGOCAUSAAUX holds just a cause typed by the
  // user, as the 8 of ID-C further down.
  EXPECT_TRUE(s->FieldByName("CODIGOCAUSAAUX")->IsNull());
  EXPECT_TRUE(s->FieldByName("DATAPGTORESC")->IsNull());
  EXPECT_EQ(s->FieldByName("RECIBO")->AsString(), "1.1.A");
  EXPECT_EQ(s->FieldByName("EVENTO")->AsString(), "S-2299");
  EXPECT_EQ(s->FieldByName("ORIGEMTRANSACAO")->AsString(),
            "Portabilidade Tabela: IMPXMLDESLIG  CODIGOEMPRESA= 1 CODIGOFUNCCONTR= 10");
  EXPECT_EQ(s->FieldByName("TIPORESCISAO")->AsInteger(), 1);
  EXPECT_EQ(s->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 10);
  s->Next();
  EXPECT_EQ(s->FieldByName("STATUSDESLIG")->AsInteger(), 4);
  EXPECT_EQ(s->FieldByName("CODIGOCAUSAAUX")->AsInteger(), 8);
  // Shows that the transaction exists. Without this check the empty receipt below could also come
  // from a join that found nothing.
  EXPECT_FALSE(s->FieldByName("EVENTO")->IsNull());
  EXPECT_EQ(s->FieldByName("RECIBO")->AsString(), "");
  // One transaction for each of the two persisted rows; the rows left out got none.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 2);
  // The termination's own queued rows are gone; the user's stays.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM RESCISAOHS"), 1);
  EXPECT_EQ(Inteiro("SELECT OPERACAO FROM RESCISAOHS"), 2);

  // The duplicate, confirmed, fails alone: the contract has its termination.
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("Existem históricos de alteração de dados cadastrais*", "Sim");
  Editar(t, "ID-B", 10, "SELECIONADO", "1");
  // Ticking a confirmed duplicate does not change its status: it stays 3, now with the tick.
  EXPECT_EQ(Situacao(t), "10/ID-A:4/0 10/ID-B:3/1 20/ID-C:4/0 30/ID-D:1/0 40/ID-E:6/0 ");
  t.PersistirSelecionados();
  const std::string segunda = t.MsgTreeProprio().ParaTexto();
  // The message describes the termination that is already there, dated 14/06/2024, not the refused
  // ID-B of 31/05. It also gives the complement and says that it has been calculated.
  EXPECT_NE(
      segunda.find(
          "Ocorreram problemas ao persistir os dados O funcionário 10 já possui rescisão lançada (empresa 1, "
          "complemento 0, de 14/06/2024, já calculada). Exclua essa rescisão"),
      std::string::npos)
      << segunda;
  // ID-B is the one ticked row of this run, hence 1 of 1.
  EXPECT_NE(segunda.find("Persistência de dados concluída com falhas: 1 de 1 registro(s) não foram persistidos."),
            std::string::npos)
      << segunda;
  // The refused duplicate changed nothing: its 999 in R1 did not reach event 101.
  EXPECT_EQ(Eventos(10), "101:2.50/1234.56/1 102:1.00/10.50/1 ");
  // COALESCE turns the NULL status of a row that was never persisted into 0.
  EXPECT_EQ(Inteiro("SELECT COALESCE(STATUSDESLIG, 0) FROM IMPXMLDESLIG WHERE IDEVENTO = 'ID-B'"), 0);
}

// Both staged terminations of contract 10 ticked in one run: the first is
// written, the second fails alone (the contract has its termination now),
// and a contract terminated before the run fails as well.
TEST_P(PersistenciaDesligamentosImpXML, DuasRescisoesDoMesmoContratoNaMesmaExecucao) {
  Stage({"ID-A", "12345678900", "M1", "02", "2024-06-14"});
  Stage({"ID-B", "12345678909", "", "02", "2024-05-31"});
  Stage({"ID-E", "22233344405", "M4", "02", "2024-06-10"});
  // A termination without date for contract 40. As the dates cannot match, it blocks ID-E; compare
  // the next test, where the same date lets the staged row take it over.
  pl::ExecutarSQLDireto("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO) VALUES "
                        "(1, 40, 0, 1)");
  auto& t = Tela();
  // ID-E shows as importable although contract 40 already has a termination. The duplicate status
  // compares staged rows with each other, and an existing termination is noticed while persisting.
  EXPECT_EQ(Situacao(t), "10/ID-A:2/1 10/ID-B:3/0 40/ID-E:2/1 ");
  pl::TnRespostasDialogo::Instancia().Adicionar("Existem históricos de alteração de dados cadastrais*", "Sim");
  Editar(t, "ID-B", 10, "SELECIONADO", "1");
  t.PersistirSelecionados();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  // This termination was written by ID-A earlier in the same run, so the check has to see what the
  // run itself has just written.
  EXPECT_NE(arvore.find("O funcionário 10 já possui rescisão lançada ("), std::string::npos) << arvore;
  // The termination inserted by hand has no DATARESC, and the message then leaves out the part
  // with the date.
  EXPECT_NE(arvore.find("O funcionário 40 já possui rescisão lançada (empresa 1, complemento 0). Exclua"),
            std::string::npos)
      << arvore;
  // Three rows were ticked and two refused, ID-B and ID-E. Neither failure stops the run.
  EXPECT_NE(arvore.find("Persistência de dados concluída com falhas: 2 de 3 registro(s) não foram persistidos."),
            std::string::npos)
      << arvore;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 10"), 1);
  // One row alone does not tell which staged termination won; the date does: 14/06 is ID-A's,
  // while ID-B's is 31/05.
  EXPECT_DOUBLE_EQ(pl::ExecutarSQL("SELECT DATARESC FROM RESCISAO WHERE CODIGOFUNCCONTR = 10")->Fields(0)->AsDateTime(),
                   pl::EncodeDate(2024, 6, 14));
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIG WHERE STATUSDESLIG = 4"), 1);
  // The two refused terminations leave no transaction behind.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
}

// A termination of the same date entered before, not calculated: the
// staged one is related to it (its row takes the staged values), no second
// row and no refusal.
TEST_P(PersistenciaDesligamentosImpXML, RescisaoDaMesmaDataAindaNaoCalculadaEhRelacionada) {
  Stage({"ID-E", "22233344405", "M4", "02", "2024-06-10"});
  // The 9 in AVISOPREVIO is a marker: ID-E has no notice data and would give kind 3, so finding 9
  // later would mean that the row was left untouched.
  pl::ExecutarSQLDireto(
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, "
      "AVISOPREVIO) VALUES (1, 40, 0, 1, DATE '2024-06-10', 9)");
  auto& t = Tela();
  pl::TnRespostasDialogo::Instancia().Adicionar("Existem históricos de alteração de dados cadastrais*",
                                                "Sim");
  t.PersistirSelecionados();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_EQ(arvore.find("já possui rescisão lançada"), std::string::npos) << arvore;
  // The existing row is updated and none is added beside it.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 40"), 1);
  // The marker is gone, so the staged values were written over the existing row.
  EXPECT_NE(Inteiro("SELECT AVISOPREVIO FROM RESCISAO WHERE CODIGOFUNCCONTR = 40"), 9);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIG WHERE STATUSDESLIG = 4"), 1);
}

// A termination the database refuses between kept ones (on PostgreSQL its
// writes fail there only when a later item of the same contract sends them):
// it alone is undone, and the contract's other staged termination is then
// no second one.
TEST_P(PersistenciaDesligamentosImpXML, RecusadaPeloBancoEntreGravadas) {
  Stage({"ID-A", "12345678900", "M1", "02", "2024-06-14", nullptr, "1.1.A"});
  Stage({"ID-F", "98765432100", "M2", "02", "2024-06-20", nullptr, "1.1.F"});
  // No registration, so the CPF leads it to contract 20, the contract of ID-F.
  Stage({"ID-G", "98765432100", "", "02", "2024-06-21", nullptr, "1.1.G"});
  Stage({"ID-H", "22233344405", "M4", "02", "2024-06-10", nullptr, "1.1.H"});
  Verba({"ID-A", "12345678900", "R1", 1, 100});
  Verba({"ID-F", "98765432100", "R1", 1, 200});
  // ID-G uses R2, event 102, on purpose: with R1 it would meet the same collision on event 101 as
  // ID-F.
  Verba({"ID-G", "98765432100", "R2", 1, 300});
  Verba({"ID-H", "22233344405", "R1", 1, 400});
  // ID-F's event collides with amounts of contract 20 left without a termination.
  for (int complementar : {0, 1})
    pl::ExecutarSQLDireto("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
                          "VALOREVENTO) VALUES (1, 20, :C, 101, 1)",
                          pl::Variant(complementar));
  // The leftover amounts were inserted under complements 0 and 1, so ID-F collides under either of
  // them.
  auto& t = Tela();
  pl::TnRespostasDialogo::Instancia().Adicionar("Existem históricos de alteração de dados cadastrais*", "Sim");
  // ID-G shares contract 20 with ID-F and does not come up ticked, so it is ticked by hand, with
  // the question answered "Sim".
  Editar(t, "ID-G", 20, "SELECIONADO", "1");
  t.PersistirSelecionados();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  // ID-F's termination row must be undone before ID-G is tried. If it were still there, ID-G would
  // be refused because its contract already had a termination.
  EXPECT_EQ(arvore.find("já possui rescisão lançada"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Persistência de dados concluída com falhas: 1 de 4 registro(s) não foram persistidos."),
            std::string::npos)
      << arvore;
  std::string status;
  auto ds = pl::ExecutarSQL("SELECT IDEVENTO, COALESCE(STATUSDESLIG, 0) FROM IMPXMLDESLIG ORDER BY IDEVENTO");
  for (; !ds->Eof(); ds->Next()) status += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + " ";
  // ID-F keeps its NULL status, shown as 0, so it can be tried again. The rows before and after it
  // are imported.
  EXPECT_EQ(status, "ID-A:4 ID-F:0 ID-G:4 ID-H:4 ") << arvore;
  // 21/06 is the date of ID-G; ID-F's 20/06 did not survive.
  EXPECT_DOUBLE_EQ(pl::ExecutarSQL("SELECT DATARESC FROM RESCISAO WHERE CODIGOFUNCCONTR = 20")->Fields(0)->AsDateTime(),
                   pl::EncodeDate(2024, 6, 21));
  // Three terminations and, below, three transactions for four tries: undoing ID-F takes back its
  // transaction too.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM RESCISAO"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 3);
}

// Calls the screen's calculations directly, without persisting. One staged row is changed through
// the dataset for each case, since the calculations read the current row.
TEST_P(PersistenciaDesligamentosImpXML, DiasTrabalhadosAvisoEDataPagamento) {
  Stage({"ID-A", "12345678900", "M1", "02", "2023-02-28"});
  auto& t = Tela();
  // Puts the dataset on the row that the loops below edit; nothing moves it afterwards.
  ASSERT_TRUE(t.Grade().Localizar({pl::Variant(1), pl::Variant(std::string("ID-A")), pl::Variant(10)}));
  // The cases give dates as dd/mm/yyyy, unlike the yyyy-mm-dd of the staged rows. pgtoDemMens is
  // the value put in gPgtoDemMens: with "2" the days are counted by the calendar, with "" a full
  // month counts as 30.
  struct {
    const char* deslig;
    const char* admissao;
    const char* pgtoDemMens;
    int dias;
  } casos[] = {
      {"28/02/2023", "01/03/2019", "", 30},   // last day of a common February
      {"28/02/2023", "10/02/2023", "", 19},   // admitted in that February: counted days
      {"28/02/2023", "01/03/2019", "2", 28},  // paid by calendar days
      {"15/03/2023", "01/03/2019", "", 15},
      {"31/03/2023", "01/03/2019", "", 30},
      {"31/03/2023", "01/03/2019", "2", 31},
  };
  auto& ds = t.Linhas();
  for (const auto& c : casos) {
    // The admission date is changed in the table while the screen stays open, and Executar is not
    // run again, so the calculation has to read it at the time of the call.
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAADM = :D WHERE CODIGOFUNCCONTR = 10",
                          pl::Variant::FromDate(pl::StrToDate(c.admissao)));
    pl::SetarValorExternalVar("gPgtoDemMens", c.pgtoDemMens);
    ds.Edit();
    ds.FieldByName("DTDESLIG")->SetValue(pl::Variant::FromDate(pl::StrToDate(c.deslig)));
    ds.Post();
    // Admitted on 10/02 and terminated on 28/02, both days count: 28 - 10 + 1 = 19. With an
    // earlier admission the same last day completes the month and gives 30. For 31/03 the monthly
    // count stops at 30 and the calendar count gives 31.
    EXPECT_EQ(t.CalcularDiasTrabalhados(), c.dias) << c.deslig << " " << c.admissao << " " << c.pgtoDemMens;
  }
  // Notice kinds: the same day, none, an earlier one.
  const struct {
    // Compared with the termination date the last case left in the row, 31/03/2023. A notice on
    // that day is kind 2, an earlier one kind 1, and a NULL one kind 3, as INDPAGTOAPI was not
    // staged.
    const char* aviso;
    int tipo;
  } avisos[] = {{"31/03/2023", 2}, {nullptr, 3}, {"01/03/2023", 1}};
  for (const auto& a : avisos) {
    ds.Edit();
    ds.FieldByName("DTAVPRV")->SetValue(a.aviso ? pl::Variant::FromDate(pl::StrToDate(a.aviso)) : pl::Variant::Null());
    ds.Post();
    EXPECT_EQ(t.PegarTipoAvisoPrevio(), a.tipo);
  }
  // The row still has its termination date of 31/03/2023 here; the edit below takes it away.
  EXPECT_GT(t.CalcularDataPagamento(), pl::EncodeDate(2023, 3, 31));
  // Without termination date there is neither payment date nor count.
  ds.Edit();
  ds.FieldByName("DTDESLIG")->SetValue(pl::Variant::Null());
  ds.Post();
  // A missing termination date gives 0 instead of an exception.
  EXPECT_EQ(t.CalcularDataPagamento(), 0);
  EXPECT_EQ(t.CalcularDiasAvisoIndenizado(), 0);
}

// Has two parts on the same data: a run through the host with the work area on, where ID-A meets a
// receipt that is already recorded, and a run on the screen with the work area off, for ID-E.
TEST_P(PersistenciaDesligamentosImpXML, ReciboConhecidoPeloHostESemAreaDeTrabalho) {
  Stage({"ID-A", "12345678900", "M1", "02", "2024-06-14", nullptr, "1.1.K"});
  Stage({"ID-E", "22233344405", "M4", "02", "2024-06-10", nullptr, "1.1.E"});
  // Transaction 900 carries the same receipt as ID-A, 1.1.K, and that match is what lets it be
  // reused.
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, RECIBO, STATUS, "
                        "ORIGEMDADO) VALUES (1, 900, 'S-2299', '1.1.K', 8, 3)");
  // Runs the screen by its name, with the company as the selection and "Gravar" as the button to
  // press. No grid edits are sent, so the rows that come up ticked are persisted.
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPPersistenciaDesligamentosImpXML";
  p.Selecao = {{"CodigoEmpresa", "1"}};
  p.Botoes = {"Gravar"};
  // Work area on: the known receipt's transaction is reused.
  {
    // Marks ID-E as imported to keep it out of this run, leaving ID-A alone.
    pl::ExecutarSQLDireto("UPDATE IMPXMLDESLIG SET STATUSDESLIG = 4 WHERE IDEVENTO = 'ID-E'");
    auto r = pl::ExecutarTela(p);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_NE(r.Arvore.ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos)
        << r.Arvore.ParaTexto();
    // The staged row points to the existing transaction 900.
    EXPECT_EQ(Inteiro("SELECT CODIGOTRANSACAO FROM IMPXMLDESLIG WHERE IDEVENTO = 'ID-A'"), 900);
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
    // No S-2299 data row is written for a reused transaction.
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2299"), 0);
  }
  // Work area off: the amounts are staged all the same, so an unrelated
  // rubric shows as one (status 6, not picked) before anything is tried;
  // no transaction is recorded.
  AreaTrabalho(false);
  // NULL makes ID-E open again for the second part; ID-A keeps the status 4 it got in the first.
  pl::ExecutarSQLDireto("UPDATE IMPXMLDESLIG SET STATUSDESLIG = NULL WHERE IDEVENTO = 'ID-E'");
  Verba({"ID-E", "22233344405", "R1", 3, 30});
  Verba({"ID-E", "22233344405", "RX", 1, 5});
  auto& t = Tela();
  EXPECT_EQ(Situacao(t), "10/ID-A:4/0 40/ID-E:6/0 ");
  // No row is ticked, so this run has nothing to write, as the two counts below confirm.
  t.PersistirSelecionados();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 40"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM RESCISAOHS"), 0);
  // Relating RX to event 103 removes the cause of status 6.
  pl::ExecutarSQLDireto("UPDATE IMPXMLRUBRICARELAC SET CODIGOEVENTO = 103 WHERE CODRUBR = 'RX'");
  // The status is worked out when the screen runs, so the new relation counts after this second
  // Executar.
  t.Executar();
  EXPECT_EQ(Situacao(t), "10/ID-A:4/0 40/ID-E:2/1 ");
  t.PersistirSelecionados();
  EXPECT_EQ(Eventos(40), "101:3.00/30.00/1 103:1.00/5.00/1 ");
  EXPECT_EQ(Inteiro("SELECT STATUSDESLIG FROM IMPXMLDESLIG WHERE IDEVENTO = 'ID-E'"), 4);
  // Counts the row just where CODIGOTRANSACAO is NULL: imported, but with no transaction.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIG WHERE IDEVENTO = 'ID-E' AND CODIGOTRANSACAO IS NULL"), 1);
  // Still just transaction 900, inserted by the test itself.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
}

// The S-2399 road through the host: a grid file types the cause, a second
// one ticks the row; ticking it before the cause is refused.
TEST_P(PersistenciaDesligamentosImpXML, CausaDigitadaPorArquivoDoHost) {
  Stage({"ID-C", "98765432100", "M2", nullptr, nullptr, "2024-06-15"});
  const std::string causa = (pasta_ / "causa.csv").string(), marca = (pasta_ / "marca.csv").string(),
                    junto = (pasta_ / "junto.csv").string();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the screen reads it. The first three columns are the grid key that finds the row and
  // the last one is the value to type.
  std::ofstream(causa) << "CODIGOEMPRESA;IDEVENTO;CODIGOFUNCCONTR;CODIGOCAUSA\n1;ID-C;20;8\n";
  std::ofstream(marca) << "CODIGOEMPRESA;IDEVENTO;CODIGOFUNCCONTR;SELECIONADO\n1;ID-C;20;1\n";
  pl::TnPedidoExecucao p;
  // The screen's name has the "act" prefix here and lacks it in the receipt test; the host takes
  // both.
  p.Tela = "actTnMoxDPPersistenciaDesligamentosImpXML";
  p.Grades = {{"", marca}};
  p.Botoes = {"Gravar"};
  auto recusado = pl::ExecutarTela(p);
  // A refused grid value ends the execution with csParametro. "Gravar" then has no effect, as the
  // count of terminations below shows.
  EXPECT_EQ(recusado.Codigo, pl::csParametro) << recusado.Mensagem;
  EXPECT_NE(recusado.Mensagem.find("O registro com status \"Causa Demissao Não Informada\" não pode ser selecionado."),
            std::string::npos)
      << recusado.Mensagem;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM RESCISAO"), 0);
  // The files are applied in this order: the cause first takes the row from status 5 to 2, and the
  // tick is then allowed.
  p.Grades = {{"", causa}, {"", marca}};
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos)
      << r.Arvore.ParaTexto();
  EXPECT_EQ(Inteiro("SELECT CODIGOCAUSA FROM RESCISAO WHERE CODIGOFUNCCONTR = 20"), 8);
  // The cause that came from a file is kept in the staged row just like one typed in the grid.
  EXPECT_EQ(Inteiro("SELECT CODIGOCAUSAAUX FROM IMPXMLDESLIG WHERE IDEVENTO = 'ID-C'"), 8);
  // DTTERM is 15/06/2024 and Carlos's contract details play no part beyond an admission before
  // June, so 15 days count.
  EXPECT_EQ(Inteiro("SELECT DIASTRAB FROM RESCISAO WHERE CODIGOFUNCCONTR = 20"), 15);
}

// A file read and staged: the persisted events carry the file's amounts.
TEST_P(PersistenciaDesligamentosImpXML, ArquivoLidoEPersistidoComSeusValores) {
  RegistrarLeitoresS2299();
  // Builds one detVerbas element. The table T1 and the factor 1.25 are the same for both amounts;
  // the factor must not turn up as the reference in the events below.
  auto verba = [](const char* r, const char* q, const char* v) {
    return std::string("<detVerbas><codRubr>") + r + "</codRubr><ideTabRubr>T1</ideTabRubr><qtdRubr>" + q +
           "</qtdRubr><fatorRubr>1.25</fatorRubr><vrRubr>" + v + "</vrRubr><indApurIR>0</indApurIR></detVerbas>";
  };
  const std::string xml =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtDeslig/v_S_01_03_00\"><evtDeslig "
      "Id=\"ID1123456780000002024063010000000001\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1"
      "</procEmi><verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
      "</ideEmpregador><ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-77</matricula></ideVinculo>"
      "<infoDeslig><mtvDeslig>02</mtvDeslig><dtDeslig>2024-06-30</dtDeslig><indPagtoAPI>N</indPagtoAPI>"
      "<pensAlim>0</pensAlim><verbasResc><dmDev><ideDmDev>RESC1</ideDmDev><infoPerApur><ideEstabLot><tpInsc>1"
      "</tpInsc><nrInsc>12345678000190</nrInsc><codLotacao>LOT1</codLotacao>" +
      verba("R1", "2.5", "1234.56") + verba("R2", "30", "4321.09") +
      "</ideEstabLot></infoPerApur></dmDev></verbasResc></infoDeslig></evtDeslig></eSocial>";
  // A document that breaks the schema would make the later failures misleading, so the test ends
  // here in that case.
  ASSERT_EQ(ErrosXSD(xml, 12), "");
  Rodar<TnMoxeSocialEventoS2299Bind>(xml, 12);
  // The reader leaves what it read in a shared list, where the entry is found by its file name.
  // Nothing is in the staging tables until PersistirDados.
  auto& lido = nMoxSingletonListaDesligamentos().Items("a.xml");
  ASSERT_TRUE(lido.PersistirDados()) << lido.MensagemErro;
  EXPECT_EQ(Texto("SELECT IDETABRUBR FROM IMPXMLDESLIGDETVERB WHERE CODRUBR = 'R1'"), "T1");
  auto& t = Tela();
  // The Id attribute of the file serves as IDEVENTO, and the registration M-77 leads to contract
  // 30. Motive 02 and two related rubrics give status 2, ticked.
  EXPECT_EQ(Situacao(t), "30/ID1123456780000002024063010000000001:2/1 ");
  t.PersistirSelecionados();
  EXPECT_NE(t.MsgTreeProprio().ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos)
      << t.MsgTreeProprio().ParaTexto();
  // No EVENTO row exists in this test, so the reference is qtdRubr as it was sent: 2.5 and 30.
  EXPECT_EQ(Eventos(30), "101:2.50/1234.56/1 102:30.00/4321.09/1 ");
  // Terminated on 30/06 with an admission in 2020: the whole of June, 30 days.
  EXPECT_EQ(Inteiro("SELECT DIASTRAB FROM RESCISAO WHERE CODIGOFUNCCONTR = 30"), 30);
}

// The termination as it was sent: the contract's original one (complement
// 0, as the termination register and the S-2299 writer keep it), its paid
// notice to the projected end (15/08 to 08/10/2025: 54 days, 30 of notice
// and 24 by length of service), the payment date of the staged S-1210
// termination payment, the amounts in their events' own forms (hours in
// minutes, a rate from fatorRubr), and its S-2299 transaction for
// complement 0, dated by the termination.
TEST_P(PersistenciaDesligamentosImpXML, RescisaoComoFoiEnviada) {
  // REFEREVENTO sets the form of the reference: 1 for hours, kept in minutes, and 3 for a rate. Of
  // the two payments of the same CPF, the one with TPPGTO 2 pays the termination; the other, with
  // TPPGTO 1 and an earlier date, must not be taken.
  for (const char* sql : {
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (101, 'Horas extras', 1)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (102, 'Adicional', 3)",
           "INSERT INTO IMPXMLPAGAMENTOS (CODIGOEMPRESA, IDEVENTO, CPFTRAB, IDEDMDEV, DTPGTO, TPPGTO, PERREF, PERAPUR) "
           "VALUES (1, 'P1', '12345678900', '8-10', DATE '2025-08-25', 2, '2025-08', '2025-08')",
           "INSERT INTO IMPXMLPAGAMENTOS (CODIGOEMPRESA, IDEVENTO, CPFTRAB, IDEDMDEV, DTPGTO, TPPGTO, PERREF, PERAPUR) "
           "VALUES (1, 'P1', '12345678900', '2-10', DATE '2025-08-05', 1, '2025-07', '2025-08')",
       })
    pl::ExecutarSQLDireto(sql);
  Stage({"ID-A", "12345678900", "M1", "02", "2025-08-15", nullptr, "0", "S", "2025-10-08"});
  Verba({"ID-A", "12345678900", "R1", 2.5, 100});  // 2.5 hours
  Verba({"ID-A", "12345678900", "R2", 0, 250});
  // The quantity of R2 is 0, so the 40 expected as its reference can come from FATORRUBR alone.
  pl::ExecutarSQLDireto("UPDATE IMPXMLDESLIGDETVERB SET FATORRUBR = 40 WHERE CODRUBR = 'R2'");
  auto& t = Tela();
  EXPECT_EQ(Situacao(t), "10/ID-A:2/1 ");
  t.PersistirSelecionados();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("Persistência de dados concluída com sucesso!"), std::string::npos) << arvore;

  auto r = pl::ExecutarSQL("SELECT COMPLEMENTAR, DATARESC, DATAPGTORESC, AVISOPREVIO, DATAAVISOPREVIO, "
                           "DIASAVISOPREVIO, DIASAVISOPREVIOPROP, AVISOPREVIOPROP, DIASAVINDEN, CODIGOCAUSA FROM "
                           "RESCISAO WHERE CODIGOFUNCCONTR = 10");
  ASSERT_FALSE(r->Eof());
  EXPECT_EQ(r->FieldByName("COMPLEMENTAR")->AsInteger(), 0);
  EXPECT_EQ(r->FieldByName("DATARESC")->AsDateTime(), pl::EncodeDate(2025, 8, 15));
  // 25/08 is the date of the staged termination payment. The other payment is of 05/08, and a
  // computed date is not used when a staged one exists.
  EXPECT_EQ(r->FieldByName("DATAPGTORESC")->AsDateTime(), pl::EncodeDate(2025, 8, 25));
  EXPECT_EQ(r->FieldByName("AVISOPREVIO")->AsInteger(), 2);
  EXPECT_EQ(r->FieldByName("DATAAVISOPREVIO")->AsDateTime(), pl::EncodeDate(2025, 8, 15));
  EXPECT_EQ(r->FieldByName("DIASAVISOPREVIO")->AsInteger(), 30);
  EXPECT_EQ(r->FieldByName("DIASAVISOPREVIOPROP")->AsInteger(), 24);
  EXPECT_EQ(pl::Trim(r->FieldByName("AVISOPREVIOPROP")->AsString()), "1");
  // 16 days left in August, 30 in September and 8 in October make 54. The first 30 go to
  // DIASAVISOPREVIO and the remaining 24 to DIASAVISOPREVIOPROP.
  EXPECT_EQ(r->FieldByName("DIASAVINDEN")->AsInteger(), 54);
  EXPECT_EQ(r->FieldByName("CODIGOCAUSA")->AsInteger(), 7);
  r->Next();
  // The query does not filter the complement, so this also shows that no second termination was
  // written under another one.
  EXPECT_TRUE(r->Eof());
  // 2.5 hours become 2.5 x 60 = 150 minutes for event 101; event 102 takes the rate of 40.
  EXPECT_EQ(Eventos(10), "101:150.00/100.00/1 102:40.00/250.00/1 ");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE COMPLEMENTAR <> 0"), 0);
  // Inner joins: if the transaction or its S-2299 data were missing there would be no row, and the
  // next line would end the test.
  auto x = pl::ExecutarSQL("SELECT T.EVENTO, T.DATA, T.STATUS, D.COMPLEMENTAR, D.TIPORESCISAO, D.CODIGOFUNCCONTR FROM "
                           "IMPXMLDESLIG DL JOIN ESOCIALTRANSACAO T ON T.CODIGOESOCIALTRANSACAO = DL.CODIGOTRANSACAO "
                           "JOIN ESOCIALDADOSS2299 D ON D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO");
  ASSERT_FALSE(x->Eof());
  EXPECT_EQ(x->FieldByName("EVENTO")->AsString(), "S-2299");
  // DateOf drops the time of day, so the comparison is by date alone.
  EXPECT_EQ(pl::DateOf(x->FieldByName("DATA")->AsDateTime()), pl::EncodeDate(2025, 8, 15));
  EXPECT_EQ(x->FieldByName("STATUS")->AsInteger(), static_cast<int>(pl::TneSocialStatusTransacao::nstProcessado));
  EXPECT_EQ(x->FieldByName("COMPLEMENTAR")->AsInteger(), 0);
  EXPECT_EQ(x->FieldByName("TIPORESCISAO")->AsInteger(), 1);
  EXPECT_EQ(x->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 10);
}

// The money totals each termination gets with its amounts, as the
// calculation adds them up by the events' types: earnings, advantages and
// deductions that are not zero and the net; an informative amount adds to
// none (alone, no total at all); a total a rubric was related to stays as
// it was sent.
TEST_P(PersistenciaDesligamentosImpXML, TotaisEmDinheiroDasVerbasPeloTipoDoEvento) {
  // TIPOEVENTO 1 is an earning, 2 an advantage, 3 a deduction and 4 informative. Event 5020, the
  // net, is itself a total, and rubric RL is related to it to test a total that came with the
  // file.
  for (const char* sql : {
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO, TIPOEVENTO) VALUES (101, 'Saldo', 3, 1)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO, TIPOEVENTO) VALUES (102, 'Vantagem', 3, 2)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO, TIPOEVENTO) VALUES (103, 'INSS', 3, 3)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO, TIPOEVENTO) VALUES (104, 'FGTS', 3, 4)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO, TIPOEVENTO) VALUES (5020, 'Líquido', 3, 4)",
           "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, CODIGOEVENTO) VALUES (1, 'R3', 103)",
           "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, CODIGOEVENTO) VALUES (1, 'R4', 104)",
           "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, CODIGOEVENTO) VALUES (1, 'RL', 5020)",
       })
    pl::ExecutarSQLDireto(sql);
  // One contract with its amounts and the totals expected for it, written as "event=value " in
  // event order; "" means no total at all.
  struct TCaso {
    int contrato;
    const char* cpf;
    const char* matricula;
    std::vector<std::pair<const char*, double>> verbas;
    const char* totais;
  };
  // Contract 10: 1000 + 200 - 150 = 1050 net, and the informative 80 is left out. Contract 20 has
  // no advantage or deduction, so 5022 and 5023 are absent and not zero. For contract 40 the sum
  // would be 1000 - 100 = 900, but the 999 sent in RL stays as the net, while 5021 and 5023 are
  // still added.
  const std::vector<TCaso> casos = {
      {10, "12345678900", "M1", {{"R1", 1000}, {"R2", 200}, {"R3", 150}, {"R4", 80}},
       "5020=1050.00 5021=1000.00 5022=200.00 5023=150.00 "},
      {20, "98765432100", "M2", {{"R1", 1000}}, "5020=1000.00 5021=1000.00 "},
      {30, "11122233396", "M-77", {{"R4", 80}}, ""},
      {40, "22233344405", "M4", {{"R1", 1000}, {"R3", 100}, {"RL", 999}}, "5020=999.00 5021=1000.00 5023=100.00 "},
  };
  for (const TCaso& c : casos) {
    // Kept in a named variable because Stage and Verba receive a pointer into its text.
    const std::string id = "ID-" + std::to_string(c.contrato);
    Stage({id.c_str(), c.cpf, c.matricula, "02", "2025-08-15"});
    for (const auto& [rubrica, valor] : c.verbas) Verba({id.c_str(), c.cpf, rubrica, 0, valor});
  }
  // Opened after the rows of the four contracts are staged. They come up with status 2 and ticked,
  // so no edit is needed before persisting.
  auto& t = Tela();
  t.PersistirSelecionados();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("Persistência de dados concluída com sucesso!"), std::string::npos) << arvore;
  for (const TCaso& c : casos) {
    std::string totais;
    // The codes from 5000 up are the totals; the amounts' own events, 101 to 104, stay out of the
    // comparison.
    auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = :F AND "
                              "CODIGOEVENTO >= 5000 ORDER BY CODIGOEVENTO",
                              pl::Variant(c.contrato));
    for (; !ds->Eof(); ds->Next())
      totais += std::to_string(ds->Fields(0)->AsInteger()) + "=" + Num(ds->Fields(1)->AsFloat()) + " ";
    EXPECT_EQ(totais, c.totais) << "contrato " << c.contrato;
  }
}

// Each TEST_P above runs once for every instantiation, so a new test is covered on both databases
// without being listed here.
INSTANTIATE_TEST_SUITE_P(Firebird, PersistenciaDesligamentosImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PersistenciaDesligamentosImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
