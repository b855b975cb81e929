// The checks of rubrics not imported: rubrics of the staged remunerations and
// termination amounts of the active company that the rubric import did not
// stage for it.
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/esocialimport/persistence/nMoxDPValidarRubricaNaoImportada.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Fills the staging tables directly by SQL, without the import, and runs a check by its class
// name. A test therefore states exactly which rubrics are used and which are staged, for two
// companies.
class ValidarRubricaNaoImportada : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    // The second company gives the tests rows that a check for company 1 has to leave out.
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Filial')");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
  // Writes the remuneration and then one line for each rubric under the same company, period,
  // event and CPF. The check reaches the lines through that shared key.
  static void Remuneracao(int empresa, const char* id, const char* cpf,
                          std::initializer_list<const char*> rubricas) {
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLREMUNERACAO (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, PERAPUR, "
        "SEQIMPORTACAO) VALUES (:E, 1, :ID, :CPF, '2024-05', 1)",
        pl::Variant(std::vector<pl::Variant>{empresa, std::string(id), std::string(cpf)}));
    for (const char* r : rubricas)
      pl::ExecutarSQLDireto(
          "INSERT INTO IMPXMLINFOPERAPUR (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, CODRUBR, "
          "PERAPUR) VALUES (:E, 1, :ID, :CPF, :R, '2024-05')",
          pl::Variant(std::vector<pl::Variant>{empresa, std::string(id), std::string(cpf), std::string(r)}));
  }
  // Adds a termination amount under the fixed event D1. Unlike a remuneration it gets no header
  // row, and the termination check still counts it.
  static void Verba(int empresa, const char* cpf, const char* rubrica) {
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLDESLIGDETVERB (CODIGOEMPRESA, IDEVENTO, CPFTRAB, CODRUBR) VALUES (:E, "
        "'D1', :CPF, :R)",
        pl::Variant(std::vector<pl::Variant>{empresa, std::string(cpf), std::string(rubrica)}));
  }
  static void Rubrica(int empresa, const char* rubrica) {
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR) VALUES (:E, :R)",
                          pl::Variant(std::vector<pl::Variant>{empresa, std::string(rubrica)}));
  }
  // Creates the check as a new module, runs it and joins its rows as company:rubric followed by a
  // blank, in the order of the result. Expected texts therefore depend on the sorting and end with
  // a blank; no row at all gives an empty text.
  static std::string Faltantes(const char* classe) {
    pl::TnComponent* c = pl::CriarDMNovo(classe);
    auto* t = dynamic_cast<TnMoxDPValidarRubricaNaoImportadaBase*>(c);
    // An ASSERT cannot be used in a function that returns a value, so the failure is noted here
    // and the next test of t keeps the null from being used.
    EXPECT_NE(t, nullptr) << classe;
    std::string r;
    if (t) {
      t->Executar();
      for (auto& ds = t->Linhas(); !ds.Eof(); ds.Next())
        r += std::to_string(ds.FieldByName("CODIGOEMPRESA")->AsInteger()) + ":" +
             ds.FieldByName("CODRUBR")->AsString() + " ";
    }
    // The module is destroyed after its rows were copied into r, because the dataset belongs to
    // it.
    pl::DestruirDMDefinitivo(c);
    return r;
  }
};

TEST_P(ValidarRubricaNaoImportada, RemuneracaoEDesligamentoDaEmpresaAtiva) {
  Rubrica(1, "R001");
  Rubrica(2, "R002");  // staged for the other company only
  // Of these three codes, R001 is staged for company 1, R002 for the other company and R003 for
  // neither, so the last two are missing.
  Remuneracao(1, "E1", "12345678909", {"R001", "R002", "R003"});
  Remuneracao(1, "E2", "98765432100", {"R003", "R004"});  // R003 used by two workers
  Remuneracao(2, "E3", "12345678909", {"R009"});          // another company's
  // A rubric line without its remuneration event is not staged data.
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPXMLINFOPERAPUR (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, CODRUBR) "
      "VALUES (1, 1, 'SOLTA', '12345678909', 'R005')");
  // R003 is listed once although two workers use it, and the loose R005 is absent.
  EXPECT_EQ(Faltantes("TnMoxDPValidarRubricaNaoImportada"), "1:R002 1:R003 1:R004 ");

  Verba(1, "12345678909", "R001");
  Verba(1, "12345678909", "R007");
  Verba(1, "98765432100", "R007");
  Verba(1, "98765432100", "R002");
  Verba(2, "98765432100", "R008");
  // R007 was inserted twice and before R002, yet the result has it once and in code order. R008
  // belongs to company 2 and stays out.
  EXPECT_EQ(Faltantes("TnMoxDPValidarRubricaNaoImportadaDesligamento"), "1:R002 1:R007 ");

  // Everything staged: empty grids; and run as the host runs them.
  for (const char* r : {"R002", "R003", "R004", "R007"}) Rubrica(1, r);
  for (const char* classe :
       {"TnMoxDPValidarRubricaNaoImportada", "TnMoxDPValidarRubricaNaoImportadaDesligamento"}) {
    EXPECT_EQ(Faltantes(classe), "") << classe;
    pl::TnPedidoExecucao p;
    p.Tela = classe;
    // Goes through the host's own entry point: a check that finds nothing must still end as
    // concluded, not as an error.
    auto r = pl::ExecutarTela(p);
    EXPECT_EQ(r.Codigo, pl::csConcluido) << classe << ": " << r.Mensagem;
  }
  // Company 2 is active now: its own missing codes.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
  // The active company is read at each run, so changing the variable is enough. R002 is the one
  // code staged for company 2, which leaves R009 and R008 missing.
  EXPECT_EQ(Faltantes("TnMoxDPValidarRubricaNaoImportada"), "2:R009 ");
  EXPECT_EQ(Faltantes("TnMoxDPValidarRubricaNaoImportadaDesligamento"), "2:R008 ");
}

// Run as the host runs it, the grid carries the company's name beside its
// code; an active company that is not a whole number is no company.
TEST_P(ValidarRubricaNaoImportada, NomeDaEmpresaNaGradeEEmpresaAtivaEstrita) {
  Remuneracao(1, "E1", "12345678909", {"R003"});
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPValidarRubricaNaoImportada";
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  std::string csv;
  // The files of the run are joined into one text, so the test does not depend on which of them
  // holds the grid.
  for (const std::string& a : r.Arquivos) {
    std::ifstream f(a);
    csv += std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  EXPECT_NE(csv.find("NOMEEMPRESA"), std::string::npos) << csv;
  // One line of the grid, separated by semicolons: company code, rubric and the company's name.
  EXPECT_NE(csv.find("1;R003;Empresa Demonstração"), std::string::npos) << csv;

  // Two of these values contain a 1 that a lenient conversion could take as company 1, and R003
  // would then be listed. An empty result shows that the whole text has to be a number.
  for (const char* ativa : {"1abc", " 1 x", "abc"}) {
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", ativa);
    EXPECT_EQ(Faltantes("TnMoxDPValidarRubricaNaoImportada"), "") << ativa;
  }
}

TEST_P(ValidarRubricaNaoImportada, AcoesDeMenu) {
  pl::TnActionList acoes;
  // Collects the actions into the list; each one is then found by its class name with act in
  // front.
  pl::GerarActions(acoes, {});
  struct {
    const char* classe;
    const char* caption;
  } casos[] = {
      {"TnMoxDPValidarRubricaNaoImportada", "Validar Rubricas não Importadas da Remuneração"},
      {"TnMoxDPValidarRubricaNaoImportadaDesligamento", "Validar Rubricas não relacionadas da Remuneração"}};
  for (const auto& c : casos) {
    const pl::TnAction* a = acoes.FindAction(std::string("act") + c.classe);
    // Leaves the test here when the action is missing, before the pointer is used below.
    ASSERT_NE(a, nullptr) << c.classe;
    EXPECT_EQ(a->Caption, c.caption);
    EXPECT_EQ(a->Category, "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade");
    // These checks are offered without access control of their own, so a change to this flag
    // alters who can see them.
    EXPECT_FALSE(a->ControlaDireito);
  }
}

INSTANTIATE_TEST_SUITE_P(Firebird, ValidarRubricaNaoImportada, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ValidarRubricaNaoImportada, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
