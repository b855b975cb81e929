// The revert of persisted remunerations through the host: only persisted
// (status 4) items, one row per event and calculation type, each in its own
// transaction, the filters, the refused confirmation and the panel's values
// checked before any SQL is built.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/ExternalVars.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;

// Runs the reversal screen against a real database: SetUp stages two workers, their imported
// events and their calculated payroll, Reverter executes the screen with a scripted dialog answer,
// and the tests read the outcome from the message tree and the tables. Eventos and Status flatten
// the payroll and staging tables into short strings, so one comparison shows what was removed and
// what had to stay. A second Reverter call inside a test starts from the state the first one left.
// The base SetUp has to run before the inserts and the base TearDown comes last.
class ReversaoRemunImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip raised in the base SetUp ends just that function, so it is checked again here.
    // Without this return the inserts below would still run for a skipped test.
    if (IsSkipped()) return;
    // Contract 10 is Ana's and carries registration M1; contract 20 is Bruno's and has none, so
    // his event has to be matched by CPF. The CPFs are punctuated here and bare digits in the
    // staged events, so the match must equate 987.654.321-00 with 98765432100. Periods 100 and 101
    // share March with types 1 and 8, and 102 is April with type 1.
    for (const char* sql : {
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '123.456.789-09')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bruno', '987.654.321-00')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, 10, 1, 1, DATE '2019-03-01', 'M1', 101)",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGESOCIAL) VALUES (1, 20, 2, 1, DATE '2019-03-01', 101)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 100, 1, "
             "DATE '2024-03-01')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 101, 8, "
             "DATE '2024-03-01')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 102, 1, "
             "DATE '2024-04-01')",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR) VALUES (1, 'R1', 1000)",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR) VALUES (1, 'R13', 5501)",
         })
      pl::ExecutarSQLDireto(sql);
    // Ana: one event with a monthly and a 13th-salary item (registration road).
    Evento("E1", "12345678909", "2024-03", "D1");
    // Both items belong to the same event and the same D1 statement. R1 leads to type 1 and so to
    // period 100, R13 to type 8 and period 101, which is why this one event gives two rows to
    // revert.
    Item("E1", "12345678909", "2024-03", "D1", "R1", "'M1'", 4);
    Item("E1", "12345678909", "2024-03", "D1", "R13", "'M1'", 4);
    // Bruno: no eSocial registration (CPF road).
    Evento("E2", "98765432100", "2024-04", "D2");
    Item("E2", "98765432100", "2024-04", "D2", "R1", "NULL", 4);
    // Ana in May: persisted, but May has no calculation period.
    Evento("E3", "12345678909", "2024-05", "D3");
    Item("E3", "12345678909", "2024-05", "D3", "R1", "'M1'", 4);
    // Ana in April: staged, never persisted.
    Evento("E4", "12345678909", "2024-04", "D4");
    // April does have period 102 and payroll for Ana, so status 0 is what keeps this event out of
    // the reversal.
    Item("E4", "12345678909", "2024-04", "D4", "R1", "'M1'", 0);
    // Eventos would print this starting state as "10/100/1 10/100/2 10/101/1 10/102/1 20/102/1 ".
    // Period 102 holds rows of both contracts, which lets a test tell deletion by contract from
    // deletion of a whole period.
    for (const char* sql : {
             "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
             "VALUES (1, 10, 100, 1, 1000)",
             "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
             "VALUES (1, 10, 100, 2, 50)",
             "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
             "VALUES (1, 10, 101, 1, 500)",
             "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
             "VALUES (1, 10, 102, 1, 900)",
             "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
             "VALUES (1, 20, 102, 1, 800)",
             "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 10, 100)",
             // the payments the persistence recorded from the S-1210
             "INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTO, VALORLIQUIDO) "
             "VALUES (1, 10, 100, DATE '2024-04-05', 1050)",
             "INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTO, VALORLIQUIDO) "
             "VALUES (1, 10, 102, DATE '2024-05-05', 900)",
         })
      pl::ExecutarSQLDireto(sql);
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    // The answer queue is one shared instance, so an answer left over from another test could
    // otherwise reply to a dialog in this one.
    pl::TnRespostasDialogo::Instancia().Limpar();
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
  // Stages the event header and its one statement under import sequence 1. The receipt number is
  // built from the id, so E1 gets 1.1.E1. The arguments are put between quotes here, so callers
  // pass bare text.
  static void Evento(const std::string& id, const std::string& cpf, const std::string& per, const std::string& dm) {
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLREMUNERACAO (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, PERAPUR, "
                          "SEQIMPORTACAO, NRRECIBO) VALUES (1, 1, '" +
                          id + "', '" + cpf + "', '" + per + "', 1, '1.1." + id + "')");
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLDMDEVTRAB (CODIGOEMPRESA, INDAPURACAO, CPFTRAB, PERAPUR, IDEDMDEV, "
                          "CODCATEG, IDEVENTO) VALUES (1, 1, '" +
                          cpf + "', '" + per + "', '" + dm + "', 101, '" + id + "')");
  }
  // The matricula goes into the statement as it stands: the caller supplies the quotes, as in
  // "'M1'", or the bare word NULL. The other text arguments get their quotes here. The id, CPF,
  // month and statement must repeat those given to Evento for the item to belong to that event.
  static void Item(const std::string& id, const std::string& cpf, const std::string& per, const std::string& dm,
                   const std::string& rubrica, const std::string& matricula, int status) {
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLINFOPERAPUR (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, CODRUBR, "
                          "PERAPUR, IDEDMDEV, MATRICULA, VRRUBR, STATUSINFOPERAPUR) VALUES (1, 1, '" +
                          id + "', '" + cpf + "', '" + rubrica + "', '" + per + "', '" + dm + "', " + matricula +
                          ", 100, " + std::to_string(status) + ")");
  }
  // Queues the reply before the screen starts, because the confirmation is asked while
  // ExecutarTela is running. Clearing first means an unconsumed reply from an earlier call in the
  // same test cannot be taken instead.
  static pl::TnResultadoExecucao Reverter(std::vector<std::pair<std::string, std::string>> valores,
                                          const char* resposta = "Confirmar") {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().Adicionar("Tem certeza que deseja reverter os dados gravados?*", resposta);
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPReverterPersistenciaRemuneracaoImpXML";
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // The search resumes one character after the last hit, so overlapping matches count too: "aa"
  // occurs twice in "aaa". The messages counted here do not overlap themselves.
  static int Vezes(const std::string& texto, const std::string& trecho) {
    int n = 0;
    for (auto i = texto.find(trecho); i != std::string::npos; i = texto.find(trecho, i + 1)) ++n;
    return n;
  }
  // Gives "contract/period/event " for each row, with a space after the last one as well, so
  // expected strings must end in a space. The fixed order makes the text comparable across
  // databases; an empty table gives an empty string.
  static std::string Eventos() {
    std::string r;
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO FROM CALCULOEVENTO ORDER BY 1, "
                              "2, 3");
    for (; !ds->Eof(); ds->Next())
      r += std::to_string(ds->Fields(0)->AsInteger()) + "/" + std::to_string(ds->Fields(1)->AsInteger()) + "/" +
           std::to_string(ds->Fields(2)->AsInteger()) + " ";
    return r;
  }
  // Event id and rubric are joined without a separator, so item R13 of E1 at status 4 reads
  // "E1R13:4 ".
  static std::string Status() {
    std::string r;
    auto ds = pl::ExecutarSQL("SELECT IDEVENTO, CODRUBR, STATUSINFOPERAPUR FROM IMPXMLINFOPERAPUR ORDER BY 1, 2");
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ds->Fields(1)->AsString() + ":" + std::to_string(ds->Fields(2)->AsInteger()) +
           " ";
    return r;
  }
};

TEST_P(ReversaoRemunImpXML, RevertePorLinhaEUmaFalhaNaoParaAsOutras) {
  auto r = Reverter({{"pCodigoEmpresa", "1"}});
  // The run counts as concluded even though one of its rows fails; the failure is visible in the
  // message tree alone, hence the counting below.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  // E1 twice (monthly and 13th salary), E2, E3: four rows, four lines.
  EXPECT_EQ(Vezes(arvore, "Reversão realizada com sucesso."), 3) << arvore;
  EXPECT_EQ(Vezes(arvore, "Ocorreram erros ao reverter a importação: "), 1) << arvore;
  // E3 has just the R1 item, so type 1 is the one looked up, and its month 2024-05 is shown to the
  // user as 05/2024.
  EXPECT_NE(arvore.find("não existe período de cálculo do tipo 1 na competência 05/2024."), std::string::npos)
      << arvore;
  // Ana's March periods (both types) and Bruno's April period are emptied;
  // Ana's April events, of an event never persisted, stay.
  EXPECT_EQ(Eventos(), "10/102/1 ");
  // The reverted calculation's payments go with its events.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULOPGTO WHERE CODIGOPERCALCULO = 100"), 0);
  // The surviving payment is Ana's, under contract 10. Bruno's contract 20 was reverted in this
  // same period 102, so the deletion has to be bound to the contract and not just the period.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULOPGTO WHERE CODIGOPERCALCULO = 102"), 1);
  // The failed May event stays persisted; the never-persisted one untouched.
  EXPECT_EQ(Status(), "E1R1:0 E1R13:0 E2R1:0 E3R1:4 E4R1:0 ");
  // The period and the contract's membership of it stay.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULO"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM PERIODOCALCULO"), 3);

  // The same filters again: only the failing May event is left.
  r = Reverter({{"pCodigoEmpresa", "1"}, {"pCompetencia", "03/2024"}});
  // March holds just E1, whose two items are now at status 0. E3 is still at status 4 but lies in
  // May, outside this filter, so nothing is selected and the run still ends as concluded.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Não existem dados na importação de XML com estes filtros. Verifique!"),
            std::string::npos)
      << r.Arvore.ParaTexto();
  EXPECT_EQ(Vezes(r.Arvore.ParaTexto(), "Reversão realizada com sucesso."), 0);
}

TEST_P(ReversaoRemunImpXML, FiltrosDeTipoFuncionarioECompetencia) {
  // Only the 13th-salary type: its period is emptied, the monthly one of the
  // same event stays, and the whole event goes back to status 0.
  auto r = Reverter({{"pCodigoEmpresa", "1"}, {"pCodigoTipoCalc", "8"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Vezes(r.Arvore.ParaTexto(), "Reversão realizada com sucesso."), 1) << r.Arvore.ParaTexto();
  // Of the five starting rows just 10/101/1 is gone, the type 8 one.
  EXPECT_EQ(Eventos(), "10/100/1 10/100/2 10/102/1 20/102/1 ");
  EXPECT_EQ(Status(), "E1R1:0 E1R13:0 E2R1:4 E3R1:4 E4R1:0 ");

  // Bruno only, by his contract.
  r = Reverter({{"pCodigoEmpresa", "1"}, {"pCodigoFuncionario", "20"}});
  // The filter takes the contract code 20, not the person code 2. Bruno's staged item has no
  // registration, so the contract must be reached through his CPF before the filter can apply.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Vezes(r.Arvore.ParaTexto(), "Reversão realizada com sucesso."), 1) << r.Arvore.ParaTexto();
  EXPECT_EQ(Eventos(), "10/100/1 10/100/2 10/102/1 ");
  EXPECT_EQ(Status(), "E1R1:0 E1R13:0 E2R1:0 E3R1:4 E4R1:0 ");

  // Another company has nothing persisted.
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Outra')");
  // The active company variable still says 1, and company 1 still has E3 at status 4. Finding no
  // data therefore shows that the company given to the panel decides the selection.
  r = Reverter({{"pCodigoEmpresa", "2"}});
  EXPECT_NE(r.Arvore.ParaTexto().find("Não existem dados na importação de XML com estes filtros. Verifique!"),
            std::string::npos);
}

TEST_P(ReversaoRemunImpXML, ConfirmacaoRecusadaEValoresInvalidos) {
  // Payroll and staging state in one string, taken before the first run, so the three attempts
  // below are held to the same unchanged data.
  const std::string antes = Eventos() + Status();
  auto r = Reverter({{"pCodigoEmpresa", "1"}}, "Cancelar");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // A declined confirmation also ends as concluded, so the result code cannot tell it from a
  // reversal. The missing success line and the unchanged snapshot do.
  EXPECT_EQ(r.Arvore.ParaTexto().find("Reversão"), std::string::npos);
  EXPECT_EQ(Eventos() + Status(), antes);
  // A value that is not a whole number never reaches the statement.
  r = Reverter({{"pCodigoEmpresa", "1"}, {"pCodigoFuncionario", "10 OR 1=1"}});
  // Reverter answers "Confirmar" by default, so this refusal comes from the value and not from the
  // dialog. Here the result code itself must differ from concluded.
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_EQ(Eventos() + Status(), antes);
  // This text breaks the month/year form twice, with month 13 and a trailing letter, so the test
  // does not tell which of the two is refused first.
  r = Reverter({{"pCodigoEmpresa", "1"}, {"pCompetencia", "13/2024x"}});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_EQ(Eventos() + Status(), antes);
}

TEST_P(ReversaoRemunImpXML, MenuComOMesmoLugarDaPersistencia) {
  pl::TnActionList lista;
  pl::GerarActions(lista, [](pl::TnAction&) {});
  // The action is found by "act" followed by the screen's class name, the same name Reverter puts
  // in Tela. Renaming the screen means changing both.
  const pl::TnAction* a = lista.FindAction("actTnMoxDPReverterPersistenciaRemuneracaoImpXML");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Caption, "Persistência Remuneração");
  EXPECT_EQ(a->Category, "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade");
  EXPECT_FALSE(a->ControlaDireito);
}

// Repeats the four tests for each database type, so the expected strings and the SQL above have to
// hold on both.
INSTANTIATE_TEST_SUITE_P(Firebird, ReversaoRemunImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ReversaoRemunImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
