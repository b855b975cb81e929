/*
 * Drives a whole contract transfer through the panel object and checks in the database what it
 * wrote, copied or left alone. A test usually inserts the contract's histories, gets the screen
 * from Valida(), sets panel items, calls Carregar and then Transferir, and finally counts rows
 * with Contar or looks for messages with TemMensagem. Retrato condenses the affected tables into
 * one text, so that a refused or failed run can be compared with the state before it. The
 * calculation runner sits on a shared instance, so a replacement stays in force for later runs
 * until it is replaced again or the instance is released.
 */
#pragma once
// The run of a transfer on the fixture of CasosTransferencia: contract 4 of
// company 1 with salary, position, schedule, union, two dependants, fixed
// and variable events of July, moved to contract 11 of company 2 on
// 16/07/2025. The month's recalculation is replaced by a runner that does
// nothing (or fails), the copy into the type-80 period is real.
#include "platform/brand/SituacaoFuncionarios.h"
#include "platform/core/ExternalVars.h"
#include "platform/ledger/eSocialReplicarTransferencia.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/CasosTransferencia.h"

namespace teste {

// Adds only the histories and events; the contract row itself is not inserted here and must
// already exist. These are plain inserts with fixed keys, so a test calls this once, or once per
// round when each round has its own TTransacao. The histories all start on 01/02/2024, well before
// the transfer of 16/07/2025, which makes them the ones in force on that day. Tests call it before
// Valida() and before the run, since the copies in the destination are made from these rows.
inline void HistoricosContrato4() {
  // The monthly load is in minutes: 13200 ÷ 60 = 220 hours. It matters to the final salary only
  // when the salary is hourly, where 10 per hour gives 10 × 220 = 2200. Changing this number
  // therefore changes the expected value in the salary test. The schedule has no company code and
  // goes in first, so that it exists when the contract's row below refers to it.
  Sql("INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL) VALUES (1, 'Comercial', 13200)");
  // Links the contract to schedule 1, the link through which an hourly salary finds its 220 hours.
  // After a transfer to company 2 the test expects exactly one such row for contract 11, so a
  // second schedule period added here would also change that expectation.
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES "
      "(1, 4, DATE '2024-02-01', 1)");
  // Kind 1 is taken as it stands, so the termination gets a final salary of 3000 and the July
  // remuneration row the same 3000. The salary test rewrites this row for its other cases: kind 5
  // with 10 gives 2200, kind 4 with 100 gives 100 × 30 = 3000, and kind 1 with 1234.5 stays
  // 1234.5. It also deletes the row, and the final salary must then be 0, not an error.
  Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES "
      "(1, 4, DATE '2024-02-01', 1, 1, 3000)");
  // One position period, copied as one row to contract 11. The main test checks FUNCSALARIO,
  // FUNCCARGO, FUNCESCALA and EVENTOFIXO in a single loop that expects a count of 1 in each, so
  // these four histories have to keep one row apiece here.
  Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES "
      "(1, 4, DATE '2024-02-01', 7)");
  // Union 5 is deliberately different from union 6, which the main test chooses on the panel.
  // Contract 11 must end with both: 5 from 01/02/2024, copied from here, and 6 from 16/07/2025,
  // added by the transfer. The new row is also expected to carry DESCMENSSIND '1', the value given
  // here. With the same union in both places the two checks could no longer tell the copied row
  // from the added one by its code.
  Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, DESCMENSSIND) VALUES "
      "(1, 4, DATE '2024-02-01', 5, '1')");
  // Two rows, "Filho 1" and "Filho 2", so that the expected count of 2 in the destination shows
  // that the copy goes on past the first dependant. The array supplies the values in the order of
  // the parameters, :D first and then :N; swapping them would put the name into the code column.
  for (int d : {1, 2})
    Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND) VALUES (1, 4, :D, :N)",
        pl::VarArrayOf({d, std::string("Filho ") + std::to_string(d)}));
  // A fixed event carries no calculation period, so its copy needs no matching period in the
  // destination. Whether it is copied depends on the panel item pTransfEvFixVar: "0" and "1" bring
  // it over, "2" and "3" leave it behind.
  Sql("INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, VALOREVENTO) VALUES "
      "(1, 4, 100, 1, 50)");
  // This event belongs to period 1 of the origin, and period codes differ between companies. In
  // the main test the copy must therefore appear under period 3, the destination's July, with the
  // value 80 unchanged; copying the period code as it is would attach the event to the wrong
  // month. Panel choices "0" and "2" copy it, "1" and "3" do not. The event code 200 and the value
  // 80 differ from those of the fixed event, which keeps the two apart.
  Sql("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
      "VALOREVENTO) VALUES (1, 4, 1, 200, 1, 80)");
}

// What the run raised ("" nothing) and the message tree's lines.
inline std::string Transferir(staffdesk::TnmoxDPTransfFunc& t) {
  // Turning the exception into text lets a test go on after a failed run and check that the
  // database and the messages are as they should be. It also makes ASSERT_EQ(Transferir(t), "")
  // print the reason when a run that should succeed does not. Something thrown that is not derived
  // from std::exception is not caught here and reaches the test framework.
  try {
    // Calls the transfer step itself. The last test calls Executar instead, because it checks two
    // things around this step: that the failure reaches the caller, and that the active company's
    // situations are read again after both a failed and a successful run.
    t.ExecutarTransferencia();
  } catch (const std::exception& e) {
    // The text is copied into the returned string while the exception still exists, so the caller
    // never holds a pointer into a destroyed object.
    return e.what();
  }
  // An empty result means only that nothing was thrown, not that a transfer took place. When the
  // health-plan question is answered "Não" the run also ends here, with nothing written and no
  // messages. Tests that need proof of a transfer look for the success message or for rows as
  // well.
  return "";
}

// Searches the tree depth first below pai and calls itself for each child. The text of pai itself
// is not compared, only its descendants. The match is on the whole text, accents and punctuation
// included, so changing the wording of a message means changing the tests that look for it.
inline bool TemMensagem(const pl::TnListaMensagem& l, pl::TnNoMsg pai, const std::string& texto) {
  // The child's own text is compared first, and its subtree is searched only if that differs. The
  // first match ends the search at every level, so duplicate messages make no difference. For
  // example, if the text sits on the second child of the first top node, the first node fails the
  // comparison, the nested call goes past its first child and finds the second, and the true
  // result passes straight up.
  for (pl::TnNoMsg id : l.Filhos(pai))
    if (l.No(id)->Texto == texto || TemMensagem(l, id, texto)) return true;
  // Reached when no child and no descendant matches, and at once for a node without children,
  // which is what ends the recursion. An empty tree therefore also gives false, so an EXPECT_FALSE
  // alone does not show that any message was written; the failure test pairs it with a search for
  // "Transferência cancelada".
  return false;
}
// Shorthand for the tests, which hold the transfer object and not its list. The type of the first
// argument selects between the two overloads.
inline bool TemMensagem(staffdesk::TnmoxDPTransfFunc& t, const std::string& texto) {
  // Parent 0 stands for the top of the tree, so the search covers all levels. The tree is the
  // transfer's own, so it has to be read before the screen is destroyed, as the looping tests do.
  return TemMensagem(t.MsgTreeProprio(), 0, texto);
}

// Rows of the tables a transfer writes, per company, as one text.
inline std::string Retrato() {
  // Take the text after the test's own preparation and directly compare it with a second one after
  // the run. In the failure test the planted row is inserted first, so it counts in both texts and
  // does not look like something the run wrote. In the refusal test the same comparison shows that
  // nothing was added or removed.
  std::string r;
  // Gives 15 tables × 2 companies = 30 counts, in a fixed order, each as table, company, "=",
  // count and ";". Two dependants in company 1 would read "DEPENDENTE1=2;". The table name has to
  // be joined into the statement because a parameter can stand only for a value; the company is
  // bound as :E. A new table written by the transfer must be added here, or rows left in it after
  // a failure would go unnoticed. Each listed table needs a CODIGOEMPRESA column.
  for (const char* tabela : {"RESCISAO", "FUNCCONTRATO", "AFASTAMENTO", "CAGEDREMUN", "FUNCLOCAL", "FUNCSALARIO",
                             "FUNCCARGO", "FUNCESCALA", "FUNCSINDICATO", "DEPENDENTE", "EVENTOFIXO",
                             "EVENTOVARIAVEL", "TRANSFFUNCSAIDA", "PERIODOCALCULO", "PERIODOAQUIS"})
    for (int e : {1, 2})
      r += std::string(tabela) + std::to_string(e) + "=" +
           std::to_string(Contar(std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE CODIGOEMPRESA = :E",
                                 pl::Variant(e))) +
           ";";
  // Row counts cannot show an update, and closing the origin contract changes its row without
  // adding one. Counting the contracts that have a leaving date covers this: if a failed run left
  // DATADEM set on contract 4, this number would be one higher than before. It is taken over both
  // companies together.
  r += "DATADEM=" + std::to_string(Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE DATADEM IS NOT NULL"));
  // Equal texts mean equal counts. Values changed in an existing row, other than a leaving date
  // being set or cleared, do not show here, so tests interested in values query the columns
  // directly.
  return r;
}

// The panel loaded; the health-plan question (no operator of the origin in
// the destination) answered "Sim".
inline void Carregar(staffdesk::TnmoxDPTransfFunc& t) {
  // Reads the panel into the object's fields, as the refusal test shows: it sets pTransfPlanoSaude
  // to "1" and finds FTransferenciaPlanoSaude true after this call. Panel items that must reach
  // those fields are therefore set before Carregar, while tests that want a field value of their
  // own, such as the date 01/07/2025 or motive 9998, assign it afterwards.
  t.CarregarParametros();
  // The answer has to be waiting before the run starts, because the question comes up during it
  // and no user is there to reply. The test that declines does not use this function: it calls
  // CarregarParametros itself and registers "Não", since an answer of "Sim" registered here would
  // come first.
  pl::TnRespostasDialogo::Instancia().Adicionar("*Plano de saúde*", "Sim");
}

// Keeps the transfer tests independent of the real calculation while the rest of the step still
// runs, so the main test expects one type-80 period in company 2. Call it before the run. The test
// on the first of the month and the one outside the system do without it and expect no type-80
// period at all.
inline void RunnerVazio() {
  // The assignment changes the shared instance, not one screen, so it outlasts the object under
  // test. That is why the failure test calls RunnerVazio at the start of each round and only then
  // lets the "calculo" case put in a runner that throws. Tests that install a throwing runner end
  // with ReleaseInstance, so that the failure does not reach the next test. The function captures
  // nothing, so it refers to no local that could be gone when it is called.
  staffdesk::TnmoxOTransfFuncCalcInstancia::GetInstance()->ExecutarRunner = [](TCalculoFolha&) {};
}

}  // namespace teste

// The fixture must supply Valida(), Tela and dm_. Looping tests destroy the screen through dm_
// before calling Valida() again. Those with a TTransacao per round insert the same histories each
// time; the failure test inserts them once and deletes its planted rows itself. Its cases fail at
// different points: a branch row already at the destination, a leave row with the same date and
// sequence 10, and a throwing calculation. A change of company gives the new contract its own
// number as registration, '11', while a change of branch keeps '4'. Use block comments inside, as
// line comments would swallow the continued lines.
#define CASOS_TRANSFERENCIA_EXECUCAO(Fixture)                                                                     \
  TEST_F(Fixture, RunClosesTheOriginAndCopiesTheContractIntoTheDestination) {                                    \
    HistoricosContrato4();                                                                                       \
    Tela& t = Valida();                                                                                          \
    t.Item("pCodigoSindicato").SetValue("6");                                                                    \
    Carregar(t);                                                                                      \
    RunnerVazio();                                                                                               \
    ASSERT_EQ(Transferir(t), "");                                                                                \
    EXPECT_TRUE(TemMensagem(t, "Transferência efetuada com sucesso"));                                          \
    auto r = pl::ExecutarSQL(                                                                                    \
        "SELECT TIPOAFASTSEFIP, TIPOAFASTCAGED, CODIGOMOTDEM, SALFINAL, INICIOCONTAGEM, MOTIVODESLIGAMENTODIRETOR, " \
        "AVOS13PROP, CODIGOCAUSA FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");                 \
    ASSERT_FALSE(r->IsEmpty());                                                                                  \
    EXPECT_EQ(r->Fields(0)->AsString(), "N2");                                                                   \
    EXPECT_EQ(r->Fields(1)->AsInteger(), 80);                                                                    \
    EXPECT_EQ(r->Fields(2)->AsInteger(), 9999);                                                                  \
    EXPECT_DOUBLE_EQ(r->Fields(3)->AsFloat(), 3000);                                                             \
    EXPECT_EQ(r->Fields(4)->AsString(), "2");                                                                    \
    EXPECT_TRUE(r->Fields(5)->IsNull());                                                                         \
    EXPECT_EQ(r->Fields(6)->AsInteger(), 83);                                                                    \
    EXPECT_EQ(r->Fields(7)->AsInteger(), 99);                                                                    \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4 AND "      \
                     "DATADEM = DATE '2025-07-16' AND FORMASAIDA = 2"),                                          \
              1);                                                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4 AND SEQ = " \
                     "10 AND CODIGOSIT = 12 AND DATAAFAST = DATE '2025-07-16' AND DATATERMINO = DATE '2025-07-31'"), \
              1);                                                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CAGEDREMUN WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4 AND COMPET " \
                     "= DATE '2025-07-01' AND VALORREMUN = 3000"),                                               \
              1);                                                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRANSFFUNCSAIDA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4"), 1);  \
    /* The destination contract and its copies. */                                                              \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11 AND "     \
                     "DATATRANSFEMP = DATE '2025-07-16' AND DATADEM IS NULL AND MATRICULAESOCIAL = '11'"),        \
              1);                                                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11 AND "        \
                     "DATATRANSF = DATE '2025-07-16' AND CODIGOESTAB = 1 AND TIPOTRANSF = 1 AND TIPOADMCAGED = 70 " \
                     "AND TIPOAFASTSEFIP = 'N3' AND TIPOADMRAIS = 4"),                                            \
              1);                                                                                                \
    for (const char* tabela : {"FUNCSALARIO", "FUNCCARGO", "FUNCESCALA", "EVENTOFIXO"})                         \
      EXPECT_EQ(Contar(std::string("SELECT COUNT(*) FROM ") + tabela +                                          \
                       " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11"),                                     \
                1)                                                                                               \
          << tabela;                                                                                             \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM DEPENDENTE WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11"), 2);     \
    /* The variable event moves to the destination's July period (3). */                                       \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11 AND "   \
                     "CODIGOPERCALCULO = 3 AND VALOREVENTO = 80"),                                               \
              1);                                                                                                \
    /* The union history copied, and the chosen union from the transfer date. */                               \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCSINDICATO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11 AND "    \
                     "CODIGOSIND = 5 AND DATAINICIAL = DATE '2024-02-01'"),                                      \
              1);                                                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCSINDICATO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11 AND "    \
                     "CODIGOSIND = 6 AND DATAINICIAL = DATE '2025-07-16' AND DESCMENSSIND = '1'"),               \
              1);                                                                                                \
    /* The month's type-80 period of the destination. */                                                       \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOTIPOCALC = 80"), 1);   \
    EXPECT_EQ(t.Param("DataTransfDest"), "16/07/2025");                                                          \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, FixedAndVariableEventsFollowThePanelChoice) {                                                  \
    struct Caso {                                                                                                \
      const char* escolha;                                                                                       \
      int fixos, variaveis;                                                                                      \
    };                                                                                                           \
    for (const Caso& c : {Caso{"1", 1, 0}, Caso{"2", 0, 1}, Caso{"0", 1, 1}, Caso{"3", 0, 0}}) {                 \
      pl::TTransacao tr;                                                                                         \
      HistoricosContrato4();                                                                                     \
      Tela& t = Valida();                                                                                        \
      t.Item("pTransfEvFixVar").SetValue(c.escolha);                                                             \
      Carregar(t);                                                                                    \
      t.FDataTransfDest = pl::EncodeDate(2025, 7, 1);                                                            \
      ASSERT_EQ(Transferir(t), "") << c.escolha;                                                                 \
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM EVENTOFIXO WHERE CODIGOEMPRESA = 2"), c.fixos) << c.escolha;        \
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 2"), c.variaveis) << c.escolha; \
      /* A transfer on the first of the month copies no calculation. */                                        \
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOTIPOCALC = 80"), 0);                    \
      pl::DestruirDMDefinitivo(dm_);                                                                             \
      dm_ = nullptr;                                                                                             \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, DecliningTheHealthPlanQuestionWritesNothing) {                                                 \
    HistoricosContrato4();                                                                                       \
    Tela& t = Valida();                                                                                          \
    t.Item("pTransfPlanoSaude").SetValue("1");                                                                   \
    t.CarregarParametros();                                                                                      \
    ASSERT_TRUE(t.FTransferenciaPlanoSaude);                                                                     \
    pl::TnRespostasDialogo::Instancia().Adicionar("*Plano de saúde*", "Não");                                    \
    const std::string antes = Retrato();                                                                         \
    ASSERT_EQ(Transferir(t), "");                                                                                \
    EXPECT_EQ(Retrato(), antes);                                                                                 \
    EXPECT_EQ(t.Param("ExecutarGeracao"), "0");                                                                  \
    EXPECT_TRUE(t.MsgTreeProprio().Filhos().empty());                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, OutsideTheSystemWritesOnlyTheOrigin) {                                                         \
    HistoricosContrato4();                                                                                       \
    Tela& t = Valida();                                                                                          \
    t.Item("pTransferenciaEmpresa").SetValue("0");                                                               \
    Carregar(t);                                                                                      \
    const std::string antes = Retrato();                                                                         \
    ASSERT_EQ(Transferir(t), "");                                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 2"), 12);                         \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOEMPRESA = 2"), 0);                             \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOTIPOCALC = 80"), 0);                      \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1"), 1);                              \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), 1);                                                \
    EXPECT_FALSE(TemMensagem(t, "Período(s) de cálculo não encontrado(s) na empresa destino"));                  \
    EXPECT_NE(Retrato(), antes);                                                                                 \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, SalaryKindsGiveTheFinalSalary) {                                                               \
    struct Caso {                                                                                                \
      int tipo;                                                                                                  \
      double valor, esperado;                                                                                    \
    };                                                                                                           \
    /* 5: hourly × 13200 min ÷ 60 = 220 h; 4: daily × 30; no row: 0. */                                        \
    for (const Caso& c : {Caso{5, 10, 2200}, Caso{4, 100, 3000}, Caso{1, 1234.5, 1234.5}, Caso{0, 0, 0}}) {      \
      pl::TTransacao tr;                                                                                         \
      HistoricosContrato4();                                                                                     \
      if (c.tipo == 0)                                                                                           \
        Sql("DELETE FROM FUNCSALARIO");                                                                          \
      else                                                                                                       \
        Sql("UPDATE FUNCSALARIO SET TIPOSALARIO = :T, VALORSAL = :V", pl::VarArrayOf({c.tipo, c.valor}));        \
      /* An existing remuneration row of the month stays as it is. */                                          \
      Sql("INSERT INTO CAGEDREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, VALORREMUN) VALUES (1, 4, DATE "      \
          "'2025-07-01', 1)");                                                                                   \
      Tela& t = Valida();                                                                                        \
      t.Item("pTransferenciaEmpresa").SetValue("0");                                                             \
      Carregar(t);                                                                                    \
      ASSERT_EQ(Transferir(t), "") << c.tipo;                                                                    \
      EXPECT_NEAR(pl::ExecutarSQL("SELECT SALFINAL FROM RESCISAO")->Fields(0)->AsFloat(), c.esperado, 0.005)     \
          << c.tipo;                                                                                             \
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM CAGEDREMUN WHERE VALORREMUN = 1"), 1);                              \
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM CAGEDREMUN"), 1);                                                   \
      pl::DestruirDMDefinitivo(dm_);                                                                             \
      dm_ = nullptr;                                                                                             \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, CPFChangeVariantRecordsTheDirectorMotiveAndNoTransferOut) {                                    \
    HistoricosContrato4();                                                                                       \
    Tela& t = Valida();                                                                                          \
    Carregar(t);                                                                                      \
    t.FCodigoMotivoDem = 9998;                                                                                   \
    RunnerVazio();                                                                                               \
    ASSERT_EQ(Transferir(t), "");                                                                                \
    auto r = pl::ExecutarSQL("SELECT CODIGOMOTDEM, MOTIVODESLIGAMENTODIRETOR FROM RESCISAO");                    \
    EXPECT_EQ(r->Fields(0)->AsInteger(), 9998);                                                                  \
    EXPECT_EQ(r->Fields(1)->AsInteger(), 7);                                                                     \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), 0);                                                \
    /* The branch row in force at the transfer continues from the transfer date. */                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11 AND "        \
                     "DATATRANSF = DATE '2025-07-16' AND CODIGOESTAB = 1 AND CLASSIFORGAN = '01.01'"),            \
              1);                                                                                                \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, BranchKindKeepsTheCompanyAndReplicatesTheESocialTransaction) {                                 \
    HistoricosContrato4();                                                                                       \
    /* contract 4 admitted in eSocial (processed) */                                                             \
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, DATA, RECIBO) "    \
        "VALUES (1, 700, 'S-2200', 8, DATE '2024-02-01', '1.1.0000000000000000700')");                           \
    Sql("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 700, 4)"); \
    Tela& t = Valida();                                                                                          \
    Carregar(t);                                                                                      \
    t.FCodigoEmpresaDest = "1";                                                                                  \
    t.FCodigoFuncContrDest = "10";                                                                               \
    t.FCodigoEstabDest = "2";                                                                                    \
    t.Item("pTransferencia").SetValue("2");                                                                      \
    RunnerVazio();                                                                                               \
    ASSERT_EQ(Transferir(t), "");                                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 10 AND "     \
                     "MATRICULAESOCIAL = '4'"),                                                                  \
              1);                                                                                                \
    /* The first branch row of the origin, then the new branch from the transfer date. */                     \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 10 AND "        \
                     "((DATATRANSF = DATE '2024-02-01' AND CODIGOESTAB = 1) OR (DATATRANSF = DATE '2025-07-16' AND " \
                     "CODIGOESTAB = 2))"),                                                                       \
              2);                                                                                                \
    EXPECT_FALSE(TemMensagem(t, "Período(s) de cálculo não encontrado(s) na empresa destino"));                  \
    /* the new contract has the bond's admission, as processed, the original kept */                             \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2200 D ON D.CODIGOEMPRESA = "    \
                     "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "            \
                     "D.CODIGOFUNCCONTR = 10 AND T.STATUS = 8 AND T.EVENTO = 'S-2200' AND T.RECIBO = "           \
                     "'1.1.0000000000000000700' AND T.CODIGOESOCIALTRANSACAO <> 700"),                           \
              1);                                                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS2200 WHERE CODIGOFUNCCONTR = 4"), 1);                    \
    EXPECT_TRUE(TemMensagem(t, "eSocial: 1 transação(ões) do contrato 4 copiada(s) para o contrato 10."));       \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, AFailureAnywhereLeavesBothCompaniesAsBefore) {                                                 \
    HistoricosContrato4();                                                                                       \
    struct Caso {                                                                                                \
      const char* etapa;                                                                                         \
      std::function<void()> preparar;                                                                            \
    };                                                                                                           \
    const std::vector<Caso> casos = {                                                                            \
        {"destino",                                                                                              \
         [] {                                                                                                    \
           Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (2, 11, "  \
               "DATE '2025-07-16', 1)");                                                                         \
         }},                                                                                                     \
        {"afastamento",                                                                                          \
         [] {                                                                                                    \
           Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) VALUES (1, 4, " \
               "DATE '2025-07-16', 10, 7)");                                                                     \
         }},                                                                                                     \
        {"calculo",                                                                                              \
         [] {                                                                                                    \
           staffdesk::TnmoxOTransfFuncCalcInstancia::GetInstance()->ExecutarRunner = [](TCalculoFolha&) {        \
             throw pl::Exception("falha do cálculo");                                                            \
           };                                                                                                    \
         }},                                                                                                     \
    };                                                                                                           \
    for (const Caso& c : casos) {                                                                                \
      RunnerVazio();                                                                                             \
      c.preparar();                                                                                              \
      const std::string antes = Retrato();                                                                       \
      Tela& t = Valida();                                                                                        \
      Carregar(t);                                                                                    \
      EXPECT_NE(Transferir(t), "") << c.etapa;                                                                   \
      EXPECT_TRUE(TemMensagem(t, "Transferência cancelada")) << c.etapa;                                        \
      EXPECT_FALSE(TemMensagem(t, "Transferência efetuada com sucesso")) << c.etapa;                            \
      EXPECT_EQ(Retrato(), antes) << c.etapa;                                                                    \
      pl::DestruirDMDefinitivo(dm_);                                                                             \
      dm_ = nullptr;                                                                                             \
      Sql("DELETE FROM FUNCLOCAL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11");                             \
      Sql("DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4 AND SEQ = 10");               \
    }                                                                                                            \
    staffdesk::TnmoxOTransfFuncCalcInstancia::ReleaseInstance();                                                 \
  }                                                                                                               \
                                                                                                                 \
  TEST_F(Fixture, TheActiveCompanysSituationsAreReadAgainAfterTheRun) {                                          \
    HistoricosContrato4();                                                                                       \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");                                                       \
    EXPECT_EQ(pl::PegarSituacaoFuncionario(1, 4).Texto, "Trabalhando");                                          \
    const int leituras = pl::LeiturasSituacaoFuncionarios(1);                                                    \
    /* A failed run refreshes them as well. */                                                                   \
    staffdesk::TnmoxOTransfFuncCalcInstancia::GetInstance()->ExecutarRunner = [](TCalculoFolha&) {               \
      throw pl::Exception("falha do cálculo");                                                                   \
    };                                                                                                           \
    Tela& u = Valida();                                                                                          \
    Carregar(u);                                                                                                 \
    EXPECT_ANY_THROW(u.Executar());                                                                              \
    EXPECT_EQ(pl::LeiturasSituacaoFuncionarios(1), leituras + 1);                                                \
    EXPECT_EQ(pl::PegarSituacaoFuncionario(1, 4).Texto, "Trabalhando");                                          \
    pl::DestruirDMDefinitivo(dm_);                                                                               \
    RunnerVazio();                                                                                               \
    Tela& t = Valida();                                                                                          \
    Carregar(t);                                                                                                 \
    t.Executar();                                                                                                \
    ASSERT_TRUE(TemMensagem(t, "Transferência efetuada com sucesso"));                                           \
    EXPECT_EQ(pl::LeiturasSituacaoFuncionarios(1), leituras + 2);                                                \
    EXPECT_EQ(pl::PegarSituacaoFuncionario(1, 4).Texto, "Demitido"); /* the origin contract left on 16/07/2025 */\
    staffdesk::TnmoxOTransfFuncCalcInstancia::ReleaseInstance();                                                 \
  }
