// The rubric import record: staging rules, exclusion, the automatic relation
// to payroll events and the "used" flags.
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRubrica.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Builds a complete inclusion record in memory; nothing reaches the database until the caller runs
// PersistirDados. The code, the hour and the kind of XML are what the tests vary, so two records
// with the same code compete for the same staged row, and the hour decides which of them is the
// newer one.
std::unique_ptr<TnMoxImportacaoESocialRubrica> Rubrica(const std::string& codigo, int hora,
                                                       TnTipoXMLImportacao tipo = TnTipoXMLImportacao::Inclusao) {
  auto r = std::make_unique<TnMoxImportacaoESocialRubrica>();
  r->NomeArquivo = "r" + codigo + ".xml";
  r->Evento = "S-1010";
  r->CodigoEmpresa = 1;
  r->CodRubr = codigo;
  r->IniValid = pl::EncodeDate(2024, 1, 1);
  // From here to CodIncPisPasep the values equal those of event 20 in the relation test below.
  // Changing one of them breaks that match and the R1 expectation with it.
  r->DscRubr = "Salário Base";
  r->NatRubr = 1000;
  r->TpRubr = 1;
  r->CodIncCP = "11";
  r->CodIncIRRF = "11";
  r->CodIncFGTS = "11";
  r->CodIncPisPasep = "11";
  r->TipoXML = tipo;
  r->SequenciaImportacao = 4;
  // A date-time counts days, so 0.4 / 86400 adds four tenths of a second: hour 8 gives 08:00:00.4.
  // The fraction is there so that a test can place a second record inside the same second.
  r->DataHoraProcessamento = pl::Variant::FromDate(pl::EncodeDateTime(2024, 2, 1, hora, 0, 0) + 0.4 / 86400);
  return r;
}

// Runs each test with company 1 as the active one, the same company that the Rubrica helper writes
// into its records.
class RubricasImp : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip raised in the base SetUp leaves just that function, so without this check the setup
    // would go on with no database behind it.
    if (IsSkipped()) return;
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    // The variables are cleared before the base teardown, so the active company set here does not
    // reach the next test.
    pl::LimparExternalVars();
    FixtureImportacaoeSocial::TearDown();
  }
};

// Follows one rubric through its life: inclusion at 08:00, a refused repeat, an alteration at
// 09:00 and an exclusion. Each step depends on the row left by the step before it.
TEST_P(RubricasImp, DataHoraIgualRecusaExclusaoApagaAlteracaoMantemRelacao) {
  ASSERT_TRUE(Rubrica("R1", 8)->PersistirDados());
  auto mesmo = Rubrica("R1", 8);
  // 08:00:00.9 is half a second later than the stored 08:00:00.4, so a comparison that kept the
  // fractions would accept this record. The refusal shows that whole seconds are compared.
  mesmo->DataHoraProcessamento = pl::Variant::FromDate(pl::EncodeDateTime(2024, 2, 1, 8, 0, 0) + 0.9 / 86400);
  EXPECT_FALSE(mesmo->PersistirDados());  // the same second: equal counts as newer
  EXPECT_NE(mesmo->MensagemErro.find("Evento: S-1010  Pois foi identificado outro XML para esta Rúbrica com "
                                     "data/hora de processamento igual superior."),
            std::string::npos)
      << mesmo->MensagemErro;
  // Stands in for a relation made by hand and for flags left by an earlier usage check. R1 is the
  // one row staged, so the update needs no WHERE.
  pl::ExecutarSQLDireto("UPDATE IMPXMLRUBRICARELAC SET CODIGOEVENTO = 77, TIPORELACIONAMENTO = 2, UTILIZADO1200 = '1', "
                        "UTILIZADO2299 = '1'");
  // 09:00 is later than the stored 08:00, so the alteration passes the time check. It must bring
  // the new description, keep the relation 77 and its type 2, and return both usage flags to 0.
  auto alteracao = Rubrica("R1", 9, TnTipoXMLImportacao::Alteracao);
  alteracao->DscRubr = "Salário Mensal";
  ASSERT_TRUE(alteracao->PersistirDados());
  auto ds = pl::ExecutarSQL("SELECT DSCRUBR, CODIGOEVENTO, TIPORELACIONAMENTO, UTILIZADO1200, UTILIZADO2299 FROM "
                            "IMPXMLRUBRICARELAC");
  EXPECT_EQ(ds->Fields(0)->AsString(), "Salário Mensal");
  EXPECT_EQ(ds->Fields(1)->AsInteger(), 77);
  EXPECT_EQ(ds->Fields(2)->AsInteger(), 2);
  EXPECT_EQ(ds->Fields(3)->AsString(), "0");
  EXPECT_EQ(ds->Fields(4)->AsString(), "0");
  // An exclusion deletes whatever its processing time.
  ASSERT_TRUE(Rubrica("R1", 1, TnTipoXMLImportacao::Exclusao)->PersistirDados());
  // The exclusion was stamped 01:00 against the 09:00 of the stored alteration, and the row is
  // gone all the same.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLRUBRICARELAC"), 0);
}

// Covers the two steps that work on rows already staged: first the automatic relation to payroll
// events, then the flags telling which rubrics a remuneration or a termination uses.
TEST_P(RubricasImp, RelacaoAutomaticaEFlagsDeUso) {
  // Event 20 equals the rubric in each column. Event 10 differs in the case and accent of its
  // description, and event 30 in the PIS/Pasep code, 12 instead of 11. Since the later match wins,
  // 30 would be taken in place of 20 if that code were left out of the comparison.
  for (const char* sql : {
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOEVENTOESOCIAL, TIPOEVENTO, INCIDESOCIALCP, "
           "INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP) VALUES (10, 'SALARIO BASE', 1000, 1, 11, 11, 11, '11')",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOEVENTOESOCIAL, TIPOEVENTO, INCIDESOCIALCP, "
           "INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP) VALUES (20, 'Salário Base', 1000, 1, 11, 11, 11, '11')",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOEVENTOESOCIAL, TIPOEVENTO, INCIDESOCIALCP, "
           "INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP) VALUES (30, 'Salário Base', 1000, 1, 11, 11, 11, '12')",
       })
    pl::ExecutarSQLDireto(sql);
  ASSERT_TRUE(Rubrica("R1", 8)->PersistirDados());
  auto semPis = Rubrica("R2", 8);
  ASSERT_TRUE(semPis->PersistirDados());
  // R2 is R1 under another code until its PIS/Pasep code is nulled here. A null matches no event,
  // so R2 has to stay unrelated.
  pl::ExecutarSQLDireto("UPDATE IMPXMLRUBRICARELAC SET CODINCPISPASEP = NULL WHERE CODRUBR = 'R2'");
  auto outra = Rubrica("R3", 8);
  // None of the three events has nature 9999, so R3 fails on the nature alone.
  outra->NatRubr = 9999;
  ASSERT_TRUE(outra->PersistirDados());
  // Runs once over the staged rows, so the events and the three rubrics must be in the database
  // before it.
  TnMoxImportacaoESocialRubrica::RelacionamentoAutomaticoRubrica();
  EXPECT_EQ(Inteiro("SELECT CODIGOEVENTO FROM IMPXMLRUBRICARELAC WHERE CODRUBR = 'R1'"), 20);  // the later match
  EXPECT_EQ(Inteiro("SELECT TIPORELACIONAMENTO FROM IMPXMLRUBRICARELAC WHERE CODRUBR = 'R1'"), 1);
  for (const char* r : {"R2", "R3"})
    EXPECT_TRUE(pl::ExecutarSQL(std::string("SELECT CODIGOEVENTO FROM IMPXMLRUBRICARELAC WHERE CODRUBR = '") + r + "'")
                    ->Fields(0)
                    ->IsNull())
        << r;

  // R1 used by a remuneration, R3 only by a termination.
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLREMUNERACAO (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB) VALUES (1, 1, "
                        "'E1', '12345678909')");
  // Repeats the company, period, event and CPF of the remuneration inserted just above, which is
  // what ties the rubric line to it.
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLINFOPERAPUR (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, CODRUBR) VALUES "
                        "(1, 1, 'E1', '12345678909', 'R1')");
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLDESLIGDETVERB (CODIGOEMPRESA, IDEVENTO, CPFTRAB, CODLOTACAO, CODRUBR) "
                        "VALUES (1, 'D1', '12345678909', 'L1', 'R3')");
  // Each call answers for its own column: the first for UTILIZADO1200, the second for
  // UTILIZADO2299. R2 appears in neither kind of event and keeps 0 in both.
  TnMoxImportacaoESocialRubrica::ValidaRubricaUsada1200();
  TnMoxImportacaoESocialRubrica::ValidaRubricaUsada2299();
  auto ds = pl::ExecutarSQL("SELECT CODRUBR, UTILIZADO1200, UTILIZADO2299 FROM IMPXMLRUBRICARELAC ORDER BY CODRUBR");
  // The rows are listed in CODRUBR order, because the loop walks this table and the query result
  // side by side.
  const char* esperado[][3] = {{"R1", "1", "0"}, {"R2", "0", "0"}, {"R3", "0", "1"}};
  for (const auto& e : esperado) {
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->Fields(0)->AsString(), e[0]);
    EXPECT_EQ(ds->Fields(1)->AsString(), e[1]) << e[0];
    EXPECT_EQ(ds->Fields(2)->AsString(), e[2]) << e[0];
    ds->Next();
  }
}

// The relation compares the event's type as the rubric table writes it:
// earnings 1 and 2 are tpRubr 1, deductions 3 are 2, the informative kinds
// 3; the natures of the demo's discounts and informative rubrics included.
TEST_P(RubricasImp, RelacaoPorTipoComoATabelaDeRubricasEscreve) {
  // Each case makes one event and one rubric that agree in description, nature and incidence
  // codes, so the pair of types alone decides. Case 108, for example, sets a deduction of type 3
  // against tpRubr 3 where 2 is needed, and must stay unrelated.
  struct Caso {
    int evento, tipoEvento, natureza, tpRubr;
    bool relaciona;
  } casos[] = {
      {101, 1, 1000, 1, true},  {102, 2, 1003, 1, true},  {103, 3, 9201, 2, true},  {104, 4, 9901, 3, true},
      {105, 5, 9902, 3, true},  {106, 6, 9908, 3, true},  {107, 7, 9989, 3, true},  {108, 3, 9216, 3, false},
      {109, 4, 9902, 2, false}, {110, 1, 1099, 2, false}, {111, 3, 9201, 4, false},
  };
  for (const Caso& c : casos) {
    // The values follow the placeholders :C, :D, :N, :T, so the nature comes before the type, the
    // reverse of their order in Caso.
    pl::ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOEVENTOESOCIAL, TIPOEVENTO, "
                          "INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP) VALUES (:C, :D, :N, :T, "
                          "11, 11, 11, '11')",
                          pl::VarArrayOf({c.evento, "Evento " + std::to_string(c.evento), c.natureza, c.tipoEvento}));
    auto r = Rubrica(std::to_string(c.evento), 8);
    // A description of its own keeps a rubric from matching another case's event. Events 103 and
    // 111 share type 3 and nature 9201, so with one common description rubric 103 would match both
    // and take the later one.
    r->DscRubr = "Evento " + std::to_string(c.evento);
    r->NatRubr = c.natureza;
    r->TpRubr = c.tpRubr;
    ASSERT_TRUE(r->PersistirDados()) << r->MensagemErro;
  }
  TnMoxImportacaoESocialRubrica::RelacionamentoAutomaticoRubrica();
  for (const Caso& c : casos) {
    auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO FROM IMPXMLRUBRICARELAC WHERE CODRUBR = :R",
                              pl::Variant(std::to_string(c.evento)));
    ASSERT_FALSE(ds->Eof());
    // A null is read as 0, so a relation that was not made fails as 0 against the event code.
    if (c.relaciona)
      EXPECT_EQ(ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger(), c.evento) << "tipo " << c.tipoEvento;
    else
      EXPECT_TRUE(ds->Fields(0)->IsNull()) << "evento " << c.evento << " tipo " << c.tipoEvento << " tpRubr " << c.tpRubr;
  }
}

// The suite runs once for each database, so the SQL in these tests has to be valid on both.
INSTANTIATE_TEST_SUITE_P(Firebird, RubricasImp, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RubricasImp, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
