// The persistence of staged S-1299 closings: the competence of monthly and
// annual closings, the periods each one closes, the DCTFWeb flags, the
// transaction by receipt and the statuses that cannot be ticked.
#include <string>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/screens/Excecoes.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;

// Fixture with two companies, where only company 1 gets an establishment 1 and an ESOCIALCFG row,
// plus calculation periods for May and December 2023. The tests stage rows with Fechamento, run
// the screen either through Gravar or by building its data module directly, and read the closed
// periods back with Fechados. Expected values in every test depend on the rows seeded here, so a
// new period or type changes the Fechados strings.
class FechamentoImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip raised in the base SetUp returns only from that function, so this override has to
    // stop by itself before it touches the database.
    if (IsSkipped()) return;
    // Company 2 owns establishment 2 and no establishment 1; the empty grid at the end of the
    // first test rests on that gap.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Sem matriz')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
             "'12345678000190')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (2, 2, 'Filial', "
             "'12345678000271')",
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (1, DATE '2020-01-01', 2)",
         })
      pl::ExecutarSQLDireto(sql);
    int codigo = 0;
    // Codes run from 1 to 6: May takes 1 to 3 for types 1, 8 and 21, December takes 4 to 6. The
    // ISO text is cut and turned round for StrToDate, so "2023-05-01" becomes "01/05/2023".
    for (const char* compet : {"2023-05-01", "2023-12-01"})
      for (int tipo : {1, 8, 21})
        pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                              "SEQ) VALUES (1, :P, :T, :C, 0)",
                              pl::VarArrayOf({++codigo, tipo, pl::Variant::FromDate(pl::StrToDate(
                                                                  std::string(compet).substr(8, 2) + "/" +
                                                                  std::string(compet).substr(5, 2) + "/" +
                                                                  std::string(compet).substr(0, 4)))}));
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    // Runs after a skipped SetUp too. It resets only the active company, so a test that sets
    // another external variable must clear that one itself.
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
  // The flag and the status are Variants so that a test can stage null as distinct from an empty
  // string or a number. IDEVENTO is "ID" plus the period, which the grid lookup in the first test
  // rebuilds as part of its key. EVTREMUN and INDEXCAPUR1250 are fixed at 'S'.
  static void Fechamento(int empresa, const char* per, int ind, const pl::Variant& dctf, const pl::Variant& status,
                         const char* recibo) {
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLFECHAMENTO (CODIGOEMPRESA, PERAPUR, IDEVENTO, NRINSC, INDAPURACAO, "
                          "EVTREMUN, TRANSDCTFWEB, INDEXCAPUR1250, STATUSFECHAMENTO, NRRECIBO, ESOCIALVERSAO) VALUES "
                          "(:E, :P, :ID, '12345678', :I, 'S', :D, 'S', :S, :R, 11)",
                          pl::VarArrayOf({empresa, std::string(per), std::string("ID") + per, ind, dctf, status,
                                          std::string(recibo)}));
  }
  // Gives "type:date " for each closed period, by date and then type, with a space after the last
  // entry too, so expected strings must end in one. There is no company filter: a period closed
  // for the wrong company would also show up.
  static std::string Fechados() {
    std::string r;
    auto ds = pl::ExecutarSQL("SELECT CODIGOTIPOCALC, COMPET FROM PERIODOCALCULO WHERE FECHADO = '1' ORDER BY COMPET, "
                              "CODIGOTIPOCALC");
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ":" + pl::FormatDateTime("yyyy-mm-dd", ds->Fields(1)->AsDateTime()) + " ";
    return r;
  }
  static pl::TnResultadoExecucao Gravar() {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPPersistenciaFechamentoImpXML";
    // the active company stands for the selection here; the selection by
    // --selecao at the command line is the demo's case (CasosSucessaoeSocialDemo.h)
    p.ConferirSelecao = false;
    // Pressing the button by name drives the whole save; callers judge the outcome by the result
    // code and the text of the result tree.
    p.Botoes = {"Gravar"};
    return pl::ExecutarTela(p);
  }
};

// Stages the flag as S, N, null, an unknown letter and empty, and the status as null, 4, 1 and 3,
// so one pass over the grid covers each conversion.
TEST_P(FechamentoImpXML, CompetenciaFlagsEStatusDaGrade) {
  Fechamento(1, "2023", 2, std::string("S"), pl::Variant::Null(), "1.2.A");
  Fechamento(1, "2023-05", 1, std::string("N"), pl::Variant::Null(), "1.2.B");
  Fechamento(1, "2023-06", 1, pl::Variant::Null(), 4, "1.2.C");
  Fechamento(1, "2023-07", 1, std::string("X"), 1, "1.2.D");
  Fechamento(1, "2023-08", 1, std::string(""), 3, "1.2.E");
  Fechamento(2, "2023-05", 1, std::string("S"), pl::Variant::Null(), "1.2.F");  // another company
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaFechamentoImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  auto& ds = *t->GetForm().Grades().front()->DataSet();
  std::string grade;
  for (ds.First(); !ds.Eof(); ds.Next())
    grade += ds.FieldByName("PERAPUR")->AsString() + ":" +
             pl::FormatDateTime("yyyy-mm-dd", ds.FieldByName("COMPET")->AsDateTime()) + ":" +
             ds.FieldByName("TRANSDCTFWEB")->AsString() + ds.FieldByName("INDEXCAPUR1250")->AsString() + ":" +
             ds.FieldByName("STATUS")->AsString() + "/" + ds.FieldByName("SELECIONADO")->AsString() + " ";
  // Each entry reads period:competence:flags:status/ticked. The annual "2023" maps to December,
  // and only S turns the first flag into 1, while N, null, X and empty give 0. A null status comes
  // out as 2 and ticked; 4, 1 and 3 stay as staged and unticked. Company 2's row must be absent.
  EXPECT_EQ(grade, "2023:2023-12-01:11:2/1 2023-05:2023-05-01:01:2/1 2023-06:2023-06-01:01:4/0 "
                   "2023-07:2023-07-01:01:1/0 2023-08:2023-08-01:01:3/0 ");
  pl::TnGradeTela* g = t->GetForm().Grades().front().get();
  for (const char* per : {"2023-06", "2023-07", "2023-08"}) {
    // The key is company, period and event id. A failed lookup ends the test here, since the edit
    // below would otherwise act on whatever row is current.
    ASSERT_TRUE(g->Localizar({pl::Variant(1), pl::Variant(std::string(per)), pl::Variant(std::string("ID") + per)}));
    g->Editar();
    EXPECT_THROW(g->DefinirTexto("SELECIONADO", "1"), pl::EnField) << per;
    // Leaves edit mode before the next row is sought; the check that follows proves the refused
    // tick left no value behind.
    g->Cancelar();
    EXPECT_EQ(ds.FieldByName("SELECIONADO")->AsInteger(), 0) << per;
  }
  pl::DestruirDMDefinitivo(c);

  // A company without establishment 1 shows nothing.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
  // Company 2 does have a staged closing, "1.2.F", so a count of zero comes from the missing
  // establishment and not from an empty table.
  c = pl::CriarDMNovo("TnMoxDPPersistenciaFechamentoImpXML");
  t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  EXPECT_EQ(t->GetForm().Grades().front()->DataSet()->RecordCount(), 0);
  pl::DestruirDMDefinitivo(c);
}

// Only the selected company set (no active one): its closings are listed.
TEST_P(FechamentoImpXML, EmpresaDaSelecaoSemEmpresaAtiva) {
  Fechamento(1, "2023-05", 1, std::string("N"), pl::Variant::Null(), "1.2.B");
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaFechamentoImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  EXPECT_EQ(t->GetForm().Grades().front()->DataSet()->RecordCount(), 1);
  pl::DestruirDMDefinitivo(c);
  // TearDown does not reset this variable, so it is cleared here to keep it from later tests.
  pl::SetarValorExternalVar("gCodigoEmpresa", "");
}

TEST_P(FechamentoImpXML, FechaOsPeriodosEGravaATransacao) {
  Fechamento(1, "2023", 2, std::string("S"), pl::Variant::Null(), "1.2.A");
  Fechamento(1, "2023-05", 1, std::string("N"), pl::Variant::Null(), "1.2.B");
  auto r = Gravar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos)
      << r.Arvore.ParaTexto();
  // Monthly: every type but 21 of May; annual: only type 21 of December.
  EXPECT_EQ(Fechados(), "1:2023-05-01 8:2023-05-01 21:2023-12-01 ");
  // Ordering by competence puts the monthly closing first, although the annual one was staged
  // first; the positional reads below depend on it.
  auto d = pl::ExecutarSQL("SELECT D.COMPET, D.INDAPURACAO, D.TRANSDCTFWEB, D.INDEXCAPURS1250, T.EVENTO, T.RECIBO, "
                           "T.ORIGEMTRANSACAO, T.DATA FROM ESOCIALDADOSS1299 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = "
                           "D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO ORDER BY D.COMPET");
  ASSERT_EQ(d->RecordCount(), 2);
  EXPECT_EQ(pl::FormatDateTime("yyyy-mm-dd", d->Fields(0)->AsDateTime()), "2023-05-01");
  EXPECT_EQ(d->Fields(1)->AsInteger(), 1);
  EXPECT_EQ(pl::Trim(d->Fields(2)->AsString()), "0");
  EXPECT_EQ(d->FieldByName("EVENTO")->AsString(), "S-1299");
  EXPECT_EQ(d->FieldByName("ORIGEMTRANSACAO")->AsString(),
            "Portabilidade Tabela: IMPXMLFECHAMENTO  CODIGOEMPRESA= 1 PERAPUR= 2023-05");
  // Dated by the competence, not by the day of the import.
  EXPECT_EQ(pl::FormatDateTime("yyyy-mm-dd", d->FieldByName("DATA")->AsDateTime()), "2023-05-01");
  d->Next();
  EXPECT_EQ(pl::FormatDateTime("yyyy-mm-dd", d->Fields(0)->AsDateTime()), "2023-12-01");
  EXPECT_EQ(pl::FormatDateTime("yyyy-mm-dd", d->FieldByName("DATA")->AsDateTime()), "2023-12-01");
  EXPECT_EQ(d->Fields(1)->AsInteger(), 2);
  EXPECT_EQ(pl::Trim(d->Fields(2)->AsString()), "1");
  EXPECT_EQ(pl::Trim(d->Fields(3)->AsString()), "1");
  // The save also writes back to the staged rows: both must carry status 4 and point to a
  // transaction with their own receipt.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLFECHAMENTO F JOIN ESOCIALTRANSACAO T ON T.CODIGOESOCIALTRANSACAO = "
                    "F.CODIGOTRANSACAO AND T.RECIBO = F.NRRECIBO WHERE F.STATUSFECHAMENTO = 4"),
            2);
  // Nothing left ticked: said so, not "success".
  r = Gravar();
  // The first save left both rows at status 4, which the grid does not tick, so a second run finds
  // nothing to do and the transaction count stays at 2.
  EXPECT_NE(r.Arvore.ParaTexto().find("Nenhum registro selecionado."), std::string::npos) << r.Arvore.ParaTexto();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 2);
}

// Transaction 777 belongs to company 2 yet is reused for company 1's closing, so the receipt alone
// decides the match. Receipt "0" is the exception: 778 has the same company and the same "0" and
// must still not be taken.
TEST_P(FechamentoImpXML, ReciboConhecidoReusaATransacao) {
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, RECIBO) "
                        "VALUES (2, 777, 'S-1299', 8, '1.2.B')");
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, RECIBO) "
                        "VALUES (1, 778, 'S-1299', 8, '0')");
  Fechamento(1, "2023-05", 1, std::string("S"), pl::Variant::Null(), "1.2.B");
  Fechamento(1, "2023", 2, std::string("S"), pl::Variant::Null(), "0");  // a receipt that names nothing
  auto r = Gravar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Fechados(), "1:2023-05-01 8:2023-05-01 21:2023-12-01 ");
  EXPECT_EQ(Inteiro("SELECT CODIGOTRANSACAO FROM IMPXMLFECHAMENTO WHERE PERAPUR = '2023-05'"), 777);
  const int anual = Inteiro("SELECT CODIGOTRANSACAO FROM IMPXMLFECHAMENTO WHERE PERAPUR = '2023'");
  EXPECT_GT(anual, 0);
  EXPECT_NE(anual, 778);
  // The two seeded transactions plus one new one for the annual closing. The S-1299 data table
  // gets a single row for the two closings, while the periods of both are closed, reused
  // transaction included.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS1299"), 1);
}

// Every TEST_P body above runs once per database, so SQL added to these tests has to be valid in
// both Firebird and PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Firebird, FechamentoImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, FechamentoImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
