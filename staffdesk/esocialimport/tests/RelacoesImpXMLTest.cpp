// The relation pages of the import work area as screens run by the host:
// pairs stored after every check, a refused pair storing nothing, the
// unrelated codes listed, the termination motives related to the one cause
// that maps them, and the pages driven through the "Relacionamento" wizard.
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDPRelacoesImpXML.h"

namespace {

using namespace esimp;

// Holds the payroll codes on one side and the imported XML codes, not yet related, on the other,
// so that each page has something to match.
class RelacoesImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    // Causes 3 and 4 are stored with the motives '07' and '7', which count as the same one, while
    // '02' has a single cause. Rubric 9999 has no payroll event of that number and stays unrelated
    // until a test pairs it.
    for (const char* sql : {
             "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA) VALUES (7, 'Comercial')",
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL) VALUES (3, 'Comerciários', "
             "'11.222.333/0001-81')",
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT) VALUES (15, 'Auxílio-doença')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES (100, 'Adiantamento')",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (2, 'Sem justa causa', "
             "'02')",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (3, 'Pedido', '07')",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (4, 'Pedido no aviso', "
             "'7')",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '123.456.789-09')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 10, 1, 1, DATE '2019-03-01')",
             "INSERT INTO IMPXMLESCALARELAC (CODIGOEMPRESA, SEQ, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN) VALUES (1, 1, "
             "44, 2, 0, '08:00 às 17:00')",
             "INSERT INTO IMPXMLSINDICATORELAC (CODIGOEMPRESA, SEQ, CNPJSINDCATEGPROF) VALUES (1, 1, '11222333000181')",
             "INSERT INTO IMPXMLSITUACAORELAC (CODIGOEMPRESA, CODMOTAFAST) VALUES (1, '01')",
             "INSERT INTO IMPXMLRESPEXAMERELAC (CODIGOEMPRESA, CPFRESP, NMRESP) VALUES (1, '12345678909', 'Dra. Lia')",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, DSCRUBR) VALUES (1, '100', 'Adiantamento')",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, DSCRUBR) VALUES (1, '9999', 'Sem par')",
             "INSERT INTO IMPXMLCAUSADEMISSAORELAC (CODIGOEMPRESA, MTVDESLIG) VALUES (1, '02')",
             "INSERT INTO IMPXMLCAUSADEMISSAORELAC (CODIGOEMPRESA, MTVDESLIG) VALUES (1, '07')",
         })
      pl::ExecutarSQLDireto(sql);
    // The requests below name no company; the pages take it from this variable, which TearDown
    // clears for the tests that follow.
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
  // Runs one page by its screen name with the pairs text under that page's own alias, since each
  // page reads a different parameter.
  static pl::TnResultadoExecucao Rodar(const char* tela, const char* alias, const std::string& pares) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = {{alias, pares}};
    return pl::ExecutarTela(p);
  }
};

TEST_P(RelacoesImpXML, CadaPaginaGravaOsParesConferidos) {
  // Each entry is a page, its alias, the pairs typed, and a query with the value it must return
  // afterwards.
  struct {
    const char *tela, *alias, *pares, *consulta;
    const char* esperado;
  } casos[] = {
      {"TnMoxDMImpXMLEscalaRelac", "pRelacoesEscala", "1=7",
       "SELECT CODIGOESCALA || '/' || TIPORELACIONAMENTO FROM IMPXMLESCALARELAC WHERE SEQ = 1", "7/2"},
      {"TnMoxDMImpXMLSindicatoRelac", "pRelacoesSindicato", "11222333000181 = 3",
       "SELECT CODIGOSIND || '/' || TIPORELACIONAMENTO FROM IMPXMLSINDICATORELAC WHERE SEQ = 1", "3/2"},
      {"TnMoxDMImpXMLSituacaoRelac", "pRelacoesSituacao", "1=15",
       "SELECT CODSITUACAO FROM IMPXMLSITUACAORELAC WHERE CODMOTAFAST = '01'", "15"},
      {"TnMoxDMIMPXMLRespExameRelac", "pRelacoesExames", "12345678909=F10",
       "SELECT RESPONSAVEL || '/' || CODIGOFUNCCONTRRESP FROM IMPXMLRESPEXAMERELAC", "1/10"},
      {"TnMoxDPRelacaoRubricaImpXML", "pRelacoesRubrica", "100=100",
       "SELECT CODIGOEVENTO || '/' || TIPORELACIONAMENTO FROM IMPXMLRUBRICARELAC WHERE CODRUBR = '100'", "100/2"},
      {"TnMoxDMImpXMLCausaDemissaoRelac", "pRelacoesDesligamentos", "07=4",
       "SELECT CODIGOCAUSA FROM IMPXMLCAUSADEMISSAORELAC WHERE MTVDESLIG = '07'", "4"},
  };
  // The cases also cover ways of writing a code: spaces around the equals sign, 1 for the stored
  // motive 01, and F10, which stores RESPONSAVEL 1 and contract 10.
  for (const auto& c : casos) {
    auto r = Rodar(c.tela, c.alias, c.pares);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << c.tela << ": " << r.Mensagem;
    // Where the query joins two columns, a null in either would make the whole text null, so the
    // code and the relation type are both proved to be stored.
    EXPECT_EQ(Texto(c.consulta), c.esperado) << c.tela;
    EXPECT_NE(r.Arvore.ParaTexto().find("Relações gravadas"), std::string::npos) << r.Arvore.ParaTexto();
  }
  // The rubric without a pair is listed; the motive 02 was related to its
  // only cause before the clerk's pairs.
  auto r = Rodar("TnMoxDPRelacaoRubricaImpXML", "pRelacoesRubrica", "");
  // An empty pairs text is valid: nothing new is stored and the page still lists what has no
  // relation.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Sem relação (Rubrica): 9999 - Sem par"), std::string::npos)
      << r.Arvore.ParaTexto();
  // No pair ever named motive 02. Opening the page for the termination causes was enough, because
  // cause 2 alone maps it.
  EXPECT_EQ(Inteiro("SELECT CODIGOCAUSA FROM IMPXMLCAUSADEMISSAORELAC WHERE MTVDESLIG = '02'"), 2);
}

// Each case is refused for one reason: an XML code that was not imported, a payroll code that does
// not exist, a value that is not a number, a missing equals sign, or a responsible person without
// the F form.
TEST_P(RelacoesImpXML, ParRecusadoNaoGravaNada) {
  // The first two cases begin with the valid pair 100=100, so a page that stored pairs while still
  // checking would leave that one behind.
  struct {
    const char *tela, *alias, *pares, *mensagem;
  } casos[] = {
      {"TnMoxDPRelacaoRubricaImpXML", "pRelacoesRubrica", "100=100;555=100", "O código XML 555 não foi importado"},
      {"TnMoxDPRelacaoRubricaImpXML", "pRelacoesRubrica", "100=100;9999=101", "O código da folha 101"},
      {"TnMoxDPRelacaoRubricaImpXML", "pRelacoesRubrica", "100=x", "não é um número"},
      {"TnMoxDPRelacaoRubricaImpXML", "pRelacoesRubrica", "100", "Relação inválida: \"100\""},
      {"TnMoxDMIMPXMLRespExameRelac", "pRelacoesExames", "12345678909=F99", "O funcionário 99"},
      {"TnMoxDMIMPXMLRespExameRelac", "pRelacoesExames", "12345678909=10", "F<código do funcionário>"},
      {"TnMoxDMImpXMLEscalaRelac", "pRelacoesEscala", "1=8", "O código da folha 8"},
  };
  for (const auto& c : casos) {
    auto r = Rodar(c.tela, c.alias, c.pares);
    // A refused pair is a parameter error, with the reason in the message and not in the tree.
    EXPECT_EQ(r.Codigo, pl::csParametro) << c.pares;
    EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;
  }
  // Counted after all the cases, so a single pair stored by any of them is enough to fail.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLRUBRICARELAC WHERE CODIGOEVENTO IS NOT NULL"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLRESPEXAMERELAC WHERE RESPONSAVEL IS NOT NULL"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLESCALARELAC WHERE CODIGOESCALA IS NOT NULL"), 0);
}

// A motive that two causes map ("07" and "7") waits for the clerk.
TEST_P(RelacoesImpXML, MotivoDeUmaSoCausaRelacionadoSozinho) {
  // Called directly, without a page, to show what the automatic step does before the clerk gives
  // any pair.
  staffdesk::RelacionarCausasDemissaoAutomaticamente(1);
  EXPECT_EQ(Inteiro("SELECT CODIGOCAUSA FROM IMPXMLCAUSADEMISSAORELAC WHERE MTVDESLIG = '02'"), 2);
  // The field itself is tested for null, since reading it as a number could make an empty relation
  // look like code 0.
  EXPECT_TRUE(pl::ExecutarSQL("SELECT CODIGOCAUSA FROM IMPXMLCAUSADEMISSAORELAC WHERE MTVDESLIG = '07'")
                  ->Fields(0)
                  ->IsNull());
}

// One request carries the pairs of two pages under their own aliases, and the wizard passes each
// text to the page that reads it.
TEST_P(RelacoesImpXML, PeloAssistenteDeRelacionamento) {
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPWizardRelacImportXML";
  // Two XML codes may point to the same payroll event: 100 and 9999 both go to 100, so two rows
  // are expected. Motive 07 has two causes, and the clerk's choice of 3 settles it.
  p.Valores = {{"pRelacoesRubrica", "100=100;9999=100"}, {"pRelacoesDesligamentos", "07=3"}};
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLRUBRICARELAC WHERE CODIGOEVENTO = 100"), 2);
  EXPECT_EQ(Inteiro("SELECT CODIGOCAUSA FROM IMPXMLCAUSADEMISSAORELAC WHERE MTVDESLIG = '07'"), 3);
  // The automatic relation of the single cause also takes place when the page is driven by the
  // wizard.
  EXPECT_EQ(Inteiro("SELECT CODIGOCAUSA FROM IMPXMLCAUSADEMISSAORELAC WHERE MTVDESLIG = '02'"), 2);
}

// Tests the reading of the pairs alone, with no database, so it stands outside the fixture.
TEST(RelacoesImpXMLPares, LeituraDosPares) {
  // Semicolons and line ends both separate pairs, spaces around either side are dropped, and the
  // empty pieces after C=3 are ignored, which leaves three pairs.
  const auto p = staffdesk::LerParesRelacao(" A = 1 ;B=2\nC=3\r\n;");
  // Stops the test on a wrong size, as the checks below index into the list.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0], (std::pair<std::string, std::string>{"A", "1"}));
  EXPECT_EQ(p[2], (std::pair<std::string, std::string>{"C", "3"}));
  // A piece with text must have both sides: no equals sign, an empty left and an empty right are
  // each refused with an exception.
  for (const char* ruim : {"A", "=1", "A="}) EXPECT_THROW(staffdesk::LerParesRelacao(ruim), pl::Exception) << ruim;
}

// The fixture's tests run on both databases; the test of the pairs is outside this suite and runs
// once.
INSTANTIATE_TEST_SUITE_P(Firebird, RelacoesImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelacoesImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
