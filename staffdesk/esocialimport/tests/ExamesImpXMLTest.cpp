// The persistence of staged S-2220 exams: statuses by the exam-responsible
// relation (of the exam's own company), the exam with its complementary
// exams numbered 1, 2, 3, the doctor added to the clinical staff, and the
// S-2220 data rows.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;

// Stages exams for one worker directly in the database, then takes them through the persistence
// screen twice. SetUp builds the records the screen must match against: two companies, the worker
// and the responsible person with their contracts, one exam of each type used, one known doctor,
// and a responsible relation in each company. The test first runs the screen and reads its grid to
// check status and selection, destroys that instance, and then saves through the fixture's helper
// and checks the rows written. The rows are linked by literal codes and CPFs, so changing one in
// SetUp changes what the assertions must expect.
class ExamesImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip raised in the base SetUp only leaves that function, so it has to be tested here;
    // otherwise the inserts below would run without a prepared database.
    if (IsSkipped()) return;
    EmpresaPersistencia();
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Filial')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '123.456.789-09')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, NUMEROREGIST) VALUES (2, 'Dr. Bruno', "
             "'987.654.321-00', 'CRM-77')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, 10, 1, 1, DATE '2019-03-01', 'M1', 101)",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, 20, 2, 1, DATE '2015-03-01', 'M2', 101)",
             "INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED, TIPOEXAMEMED) VALUES (7, 'Periódico', 1)",
             "INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED, TIPOEXAMEMED) VALUES (8, 'Demissional', 9)",
             "INSERT INTO CORPOCLINICO (CODIGOCORPOCLINICO, NOME, ORGAOCLASSE, INSCRICAOORGAOCLASSE) VALUES (3, "
             "'Dra. Carla', 1, '5555')",
             "INSERT INTO IMPXMLRESPEXAMERELAC (CODIGOEMPRESA, CPFRESP, RESPONSAVEL, CODIGOFUNCCONTRRESP) VALUES (1, "
             "'98765432100', 1, 20)",
             // Related in another company only.
             "INSERT INTO IMPXMLRESPEXAMERELAC (CODIGOEMPRESA, CPFRESP, RESPONSAVEL, CODIGOFUNCCONTRRESP) VALUES (2, "
             "'33333333333', 1, 20)",
         })
      pl::ExecutarSQLDireto(sql);
  }
  // The active company is a global external variable, so it is emptied before the fixture is torn
  // down and does not reach the next test.
  void TearDown() override {
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
  // Stages one exam for worker 12345678909, contract M1, in company 1; the doctor is "Dr. Novo" of
  // SP in every row. The values follow the order of :T, :D, :CRM, :R, :REC in the statement. An
  // empty cpfResp is stored as an empty string, not as NULL.
  static void Exame(int tipo, const char* data, const char* crm, const char* cpfResp, const char* recibo) {
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLEXAMES (CODIGOEMPRESA, CPFTRAB, MATRICULA, CODCATEG, TPEXAMEOCUP, DTASO, RESASO, NMMED, "
        "NRCRM, UFCRM, CPFRESP, NRRECIBO, ESOCIALVERSAO) VALUES (1, '12345678909', 'M1', 101, :T, :D, 1, 'Dr. Novo', "
        ":CRM, 'SP', :R, :REC, 11)",
        pl::Variant(std::vector<pl::Variant>{tipo, pl::Variant::FromDate(pl::StrToDate(data)), std::string(crm),
                                             std::string(cpfResp), std::string(recibo)}));
  }
};

TEST_P(ExamesImpXML, ExameComplementaresMedicoETransacao) {
  Exame(1, "10/03/2024", "9999", "98765432100", "1.1.E1");
  Exame(9, "11/03/2024", "5555", "", "1.1.E2");
  Exame(1, "12/03/2024", "9999", "33333333333", "1.1.E3");  // responsible of another company
  // The three rows differ only in DTEXM. They point at the exam of 10 March through its type 1 and
  // DTASO, so the type 1 exam of 12 March has none.
  for (const char* dia : {"01/03/2024", "02/03/2024", "03/03/2024"})
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLEXAMESCOMPLEMENTARES (CODIGOEMPRESA, CPFTRAB, TPEXAMEOCUP, DTASO, DTEXM, "
                          "PROCREALIZADO, OBSPROC, INDRESULT) VALUES (1, '12345678909', 1, DATE '2024-03-10', :D, 281, "
                          "'obs', 1)",
                          pl::Variant::FromDate(pl::StrToDate(dia)));
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaExamesImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  auto& ds = *t->GetForm().Grades().front()->DataSet();
  std::string situacao;
  // Each row becomes "day:STATUS/SELECIONADO ". The exam of 12 March gives "12:1/0", because its
  // responsible CPF 33333333333 is related in company 2 only; the other two come out as status 2
  // and already selected.
  for (ds.First(); !ds.Eof(); ds.Next())
    situacao += pl::FormatDateTime("dd", ds.FieldByName("DTASO")->AsDateTime()) + ":" +
                std::to_string(ds.FieldByName("STATUS")->AsInteger()) + "/" +
                std::to_string(ds.FieldByName("SELECIONADO")->AsInteger()) + " ";
  // Latest first; no responsible CPF is not "not related".
  EXPECT_EQ(situacao, "12:1/0 11:2/1 10:2/1 ");
  // The last row is the exam of 10 March. Its responsible CPF leads through the relation to
  // contract 20 and from there to person 2, whose name and registration are shown.
  ds.Last();
  EXPECT_EQ(ds.FieldByName("NMRESP")->AsString(), "Dr. Bruno");
  EXPECT_EQ(ds.FieldByName("NRCRMRESP")->AsString(), "CRM-77");
  pl::DestruirDMDefinitivo(c);

  ASSERT_NO_FATAL_FAILURE(GravarComSucesso("TnMoxDPPersistenciaExamesImpXML"));
  auto ex = pl::ExecutarSQL("SELECT CODIGOEXAMEMED, CODIGOCORPOCLINICO, RESULTADOASO, RESPONSAVEL, "
                            "CODIGOFUNCCONTRRESP FROM FUNCEXAMEMED ORDER BY DATAEXAME");
  // Three exams were staged but two are written: the one with status 1 was not selected and stays
  // out.
  ASSERT_EQ(ex->RecordCount(), 2);
  // Staged type 1 finds exam 7, whose TIPOEXAMEMED is 1; in the second row, type 9 finds exam 8
  // the same way.
  EXPECT_EQ(ex->FieldByName("CODIGOEXAMEMED")->AsInteger(), 7);
  EXPECT_EQ(ex->FieldByName("CODIGOCORPOCLINICO")->AsInteger(), 4);  // the new doctor
  EXPECT_EQ(ex->FieldByName("RESULTADOASO")->AsInteger(), 1);
  EXPECT_EQ(ex->FieldByName("RESPONSAVEL")->AsInteger(), 1);
  EXPECT_EQ(ex->FieldByName("CODIGOFUNCCONTRRESP")->AsInteger(), 20);
  ex->Next();
  EXPECT_EQ(ex->FieldByName("CODIGOEXAMEMED")->AsInteger(), 8);
  // The staged name is "Dr. Novo" here as well, yet registration 5555 finds Dra. Carla, code 3.
  // Registration 9999 matched nobody, so that doctor was added with the next code, 4.
  EXPECT_EQ(ex->FieldByName("CODIGOCORPOCLINICO")->AsInteger(), 3);  // known registration
  EXPECT_EQ(Texto("SELECT NOME FROM CORPOCLINICO WHERE CODIGOCORPOCLINICO = 4"), "Dr. Novo");
  auto co = pl::ExecutarSQL("SELECT SEQEXAME FROM FUNCEXAMEMEDCOMPLEM ORDER BY SEQEXAME");
  ASSERT_EQ(co->RecordCount(), 3);
  for (int seq = 1; seq <= 3; ++seq, co->Next()) EXPECT_EQ(co->Fields(0)->AsInteger(), seq);
  // S-2220 exam types (0-4, 9) map to non-toxicological kinds: both rows go
  // to the S-2220 table (the kind's own choice of table is the map's).
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2220"), 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2221"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2220'"), 2);
  // Both saved exams carry a transaction code back in their staging row; the exam that was left
  // out does not count here.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMES WHERE STATUSFUNCEXAMEMED = 4 AND CODIGOTRANSACAO > 0"), 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCEXAMEMEDHS"), 0);
}

INSTANTIATE_TEST_SUITE_P(Firebird, ExamesImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExamesImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
