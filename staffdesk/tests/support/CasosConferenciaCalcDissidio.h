/*
 * Drives the draft and the effective check screens of a wage agreement through their buttons and
 * actions on a seeded database, with a recorder in place of the payroll run where a recalculation
 * is expected. The fixture opens the database, loads the plugin, resets process-wide state and
 * writes the periods and contract data; its helpers open a screen, fill the selection and hook the
 * runner and the dialogs. A macro holds the cases, so the same bodies serve any fixture that names
 * a database type. Cases work on a reference to the open screen, while the fixture keeps the
 * pointer to destroy.
 */
#pragma once
// Cases of the agreement calculation check screens, unchanged on Firebird and
// on PostgreSQL: agreement 1 of company 1 with draft periods 10 and 11 (type
// 5) and effective period 12 (type 7); contract 3 is in all three, with job
// 7 (CBO 252105), branch 2, cash shortage kind 3 and a monthly salary;
// contract 2 only in period 10, without salary.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SelecaoConexao.h"
#include "platform/brand/SituacaoFuncionarios.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcDissidioBase.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste {

// Abstract, because the database type has no answer here: a derived fixture supplies it and its
// name goes to the macro at the end. TEST_F derives a class from that fixture, which is why the
// bodies can use Rascunho, Efetivado, Pedido and dm_ unqualified although they are protected.
// GoogleTest builds a new fixture object for each case, so the members start from their
// initialisers. The external variables, the dialog answers and the web and cloud flags live
// outside the object and keep their values from case to case unless SetUp and TearDown reset them.
class CasosConferenciaCalcDissidio : public ::testing::Test {
 protected:
  // Called from SetUp and not from a constructor, because while this base is being constructed the
  // override of the derived fixture is not yet in effect and calling a pure virtual function is
  // undefined. It is the first thing SetUp asks for, so an override cannot count on the database,
  // the plugin or the seeded rows.
  virtual pl::TTipoCon Tipo() const = 0;
  using Rascunho = staffdesk::TnMoxDPConferenciaCalcDissidioBase;
  using Efetivado = staffdesk::TnMoxDPConferenciaCalcEfetivadoDissidioBase;

  // The order is database, plugin, process-wide state, rows. The rows have fixed keys and neither
  // this method nor TearDown deletes them, so each case counts on a database that does not hold
  // the rows of an earlier one. When SetUp leaves early, GoogleTest skips the body but still calls
  // TearDown, which then finds modulo_ and dm_ null.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // Novo gives null when there is no database of this type to use, which the message ties to
    // FOLHA_PG. GTEST_SKIP returns from SetUp at once, so a machine without that setting reports
    // the cases as skipped and not as failed. Without the check the next line would go through a
    // null pointer.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // Has to come before the first SQL: ExecutarSQLDireto is given only the statement, and the
    // screens are created with only a class name, so both depend on a connection that is already
    // open.
    banco_->Abrir();
    // The cases ask for screens by class name, as in Abrir, and never construct one directly, so
    // the plugin has to be loaded before a case body starts. The handle is kept because TearDown
    // must unload the same module.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // External variables are reached by name through free functions and so outlast a fixture.
    // Clearing them before the next line makes gCodigoEmpresa the only one set, whatever ran
    // earlier in the same process.
    pl::LimparExternalVars();
    // Plays the part of the company chosen in the host. AbrirRascunho fills no company item, yet
    // the header case expects CodigoEmpresa to read "1" and the recalculation case expects the
    // runner to receive Empresas "1". The seeded periods and contracts are of company 1 too, so
    // another value here would leave the screens without data.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // The answers sit in one process-wide instance. One left by an earlier case, such as
    // "Cancelar" for the 36 months question, could decide the same question in this case and keep
    // the runner from being called, so the list is emptied before any screen is opened.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The two salary rows carry the TipoSalario checks: type 1 starts on 01/01 and type 2 on
    // 01/04. Period 10 ends on 31/03 and reads "1"; periods 11 and 12 end on 30/04 and 30/06 and
    // read "2". Rows of EVENTO and FUNCCONTRATO are left to the cases that need them. The
    // catalogue case expects just the 2 events it inserts. The header case runs contract 2 with no
    // contract registered, while the situation case registers contract 3 alone and expects
    // contract 2 to be refused, so adding such rows here would change those results.
    for (const char* sql : {
             "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND) VALUES (1, 4)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, CODIGOSINDDISSIDIOEMP) VALUES (1, 10, 5, DATE '2025-03-01', DATE '2025-03-01', "
             "DATE '2025-03-31', DATE '2025-04-05', 1)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, CODIGOSINDDISSIDIOEMP) VALUES (1, 11, 5, DATE '2025-04-01', DATE '2025-04-01', "
             "DATE '2025-04-30', DATE '2025-05-05', 1)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, CODIGOSINDDISSIDIOEMP) VALUES (1, 12, 7, DATE '2025-06-01', DATE '2025-06-01', "
             "DATE '2025-06-30', DATE '2025-07-05', 1)",
             "INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 1)",
             "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (7, 'Analista', '252105')",
             "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES "
             "(1, 3, DATE '2025-01-01', 7)",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
             "(1, 3, DATE '2025-01-01', 2)",
             "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, TIPOQUEBRACAIXA) VALUES (4, DATE '2025-01-01', 3)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
             "VALUES (1, 3, DATE '2025-01-01', 1, 1, 1000)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
             "VALUES (1, 3, DATE '2025-04-01', 1, 2, 1100)",
         })
      pl::ExecutarSQLDireto(sql);
    // INSERT with SELECT takes DATAPGTOFOLHA from the period itself: 05/04 for 10, 05/05 for 11
    // and 05/07 for 12. A period absent from PERIODOCALCULO would insert nothing and raise no
    // error, so the periods have to be written first. DATACARGO, DATALOCAL and DATASINDCONVENCAO
    // repeat the 01/01/2025 that starts the FUNCCARGO, FUNCLOCAL and SINDCONVENCAO rows above.
    // Change such a date in both places, because these columns point to the row in force by its
    // date, and job 7, branch 2 and kind 3 are read from those rows.
    for (int periodo : {10, 11, 12})
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, DATALOCAL, "
          "DATAPGTOFOLHA, CODIGOSIND, DATASINDCONVENCAO) SELECT 1, 3, CODIGOPERCALCULO, DATE '2025-01-01', "
          "DATE '2025-01-01', DATAPGTO, 4, DATE '2025-01-01' FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND "
          "CODIGOPERCALCULO = " + std::to_string(periodo));
    // This contract gives the cases their empty and short answers. With no salary row it reads
    // TipoSalario "0", and its period list holds 1 record where that of contract 3 holds 2 on the
    // draft screen, period 12 being of type 7. A second draft period for contract 2 would make the
    // two lists equal in size, and the record count would no longer show whose list was read. The
    // payment date is typed here and not selected, so it has to follow period 10 if that row
    // changes.
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTOFOLHA) VALUES "
        "(1, 2, 10, DATE '2025-04-05')");
  }

  // Runs after a failed or skipped case as well, so it assumes nothing about how far SetUp or the
  // body got. It goes backwards: first the screen, then the process-wide state, then the plugin.
  // The database is there throughout, since banco_ is released only when the fixture object is
  // destroyed, after this method has returned.
  void TearDown() override {
    // The screen goes while the plugin and the database can still serve its clean-up. That
    // clean-up reaches further than the screen itself: the catalogue case sees the count of
    // TnMoxDCPeriodoCalculoDissidio fall from 1 to 0 and one of two TnMoxDMEventoVarPaiFunc
    // modules disappear. The pointer is null in cases that open no screen through Abrir, such as
    // the one that only calls PegarSituacaoFuncionario and the one that goes through ExecutarTela.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    // The button case ends with the cloud mode on, and the mode decides what a draft screen is
    // built with: CalcarRascunho and EventosVarFunc are then not created, and nActCalculoRascunho
    // is. Left on, it would reach later cases in the process, for instance the one that clicks
    // CalcarRascunho.
    pl::SetEhCloud(false);
    // Under the web mode CalcFunc is not created, and the recalculation case clicks it. The button
    // case switches the mode off itself, but an exception thrown before that line would leave it
    // on, and this reset covers that path.
    pl::SetEhHttp(false);
    // Answers that no question used up would otherwise wait for the next suite in the process,
    // which may not clear the list before it starts.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The recorder set by ContarPerguntas holds the address of this fixture, which is destroyed
    // soon after TearDown. A dialog shown later in the process would then increment perguntas_ in
    // freed memory, so an empty recorder takes its place.
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    // Leaves no company selected for whatever runs next in the process. A test that forgot to
    // choose one would otherwise pass or fail according to the order of the suites.
    pl::LimparExternalVars();
    // Comes last because objects of the plugin's classes point into its code, for instance through
    // their virtual tables. Unloading before the screen is destroyed would send that destruction
    // into memory that is no longer mapped. The handle is null when SetUp was skipped before the
    // loading.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Creates a screen by class name and hands it back with its C++ type, so that a case can call
  // the screen's own actions. T and classe have to name the same class: the step to TnDMDovodOroza
  // is checked at run time, but the step from there to T rests on the caller. Only one pointer is
  // kept, so a case that wants a second screen destroys the first before calling this again;
  // otherwise TearDown would know only the later one.
  template <class T>
  T& Abrir(const char* classe) {
    // Stored in the member before the check, so that a component of an unexpected kind is still
    // destroyed by TearDown after the exception below.
    dm_ = pl::CriarDMNovo(classe);
    // dynamic_cast turns a null pointer into null as well, so the single test that follows covers
    // both a class name that gave nothing and a component that is not a TnDMDovodOroza.
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    // An exception and not an ASSERT, since the ASSERT macros return without a value and this
    // function has to return a reference. With its default settings GoogleTest catches the
    // exception and reports the case as failed, and the body never gets a reference to a screen
    // that does not exist.
    if (!base) throw pl::Exception("tela não criada");
    // The reference is good only until dm_ is destroyed. Cases that open several screens keep each
    // reference in a block of its own or under a new name, so that an old one is not used by
    // mistake after its screen has gone.
    return *static_cast<T*>(base);
  }
  // Gives the draft screen with agreement, period and contract selected, but does not run it.
  // Running is left to the case because some of them start from this state: the recalculation case
  // clicks CalcFunc without a first Executar, and finding Inicial filled afterwards shows that the
  // action ran the screen by itself. The contract is passed as text, the form in which the items
  // take their values.
  Rascunho& AbrirRascunho(const char* contrato = "3") {
    // Set at each opening, so the screen starts with company 1 even when a case has cleared or
    // changed the external variables since SetUp.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // The class name and the template argument are the same class, as Abrir needs.
    Rascunho& t = Abrir<Rascunho>("TnMoxDPConferenciaCalcDissidioBase");
    // The agreement comes before the period because the period depends on it. A draft screen
    // opened without an agreement offers an empty CodigoPerCalculo, and even a 10 typed in by hand
    // is then not read: ExecSQL leaves Inicial and Final empty.
    t.Item("CodigoSindDissidio").SetValue("1");
    // The screen chooses the period itself, so the cases that start here pass through that choice
    // as well. Agreement 1 has the type 5 periods 10 and 11, and the lower one is taken; 12 is of
    // type 7 and is what the same call answers on the effective screen. The checks on 01/03/2025
    // and on salary type "1" rest on getting 10, and so does the navigation case, which starts at
    // the first period and steps to 11.
    t.Item("CodigoPerCalculo").SetValue(t.PegarCodigoPerCalculo());
    // The default is the contract that has job, branch, union and salary rows. Cases that need the
    // one without a salary put "2" into this item later and run the screen again, which also makes
    // the screen read the period list anew.
    t.Item("CodigoFuncContr").SetValue(contrato);
    return t;
  }

  // A contract's event of the complementary-advance structure in a period.
  void EventoComplAdto(int periodo, double valor) {
    // What leads the screen to its question is an event of this structure with a value above 0 in
    // the period, not the number 901. The event is inserted at each call, so a case calls this
    // once: the case about the question starts with value 0 and later raises it to 50 with an
    // UPDATE, not with a second call.
    pl::ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (901, 'Compl', "
                          "'03.01.51.02')");
    // The cast drops a fraction, so 0.75 would be stored as 0 and the question would not come up;
    // pass whole values. Going through int also keeps the SQL plain: to_string of a double would
    // write 50 as 50.000000, with the decimal separator of the current C locale. Company 1 and
    // contract 3 are fixed, so the event belongs to the contract that AbrirRascunho selects by
    // default.
    pl::ExecutarSQLDireto("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                          "VALOREVENTO) VALUES (1, 3, " + std::to_string(periodo) + ", 901, " +
                          std::to_string(static_cast<int>(valor)) + ")");
  }
  // What the runner was handed, instead of a run.
  struct Pedido {
    // vezes separates a run that was handed zeros from no run at all. After "Cancelar" it is 0 and
    // the other fields still hold their initial values, so they say nothing about the screen; this
    // is why the case compares complAdto only when a calculation was expected.
    int vezes = 0, periodo = 0, tipo = 0, dissidio = 0;
    // Both begin as false, with a different weight in the checks. recalcular is expected to be
    // true, so a value that was not handed over shows at once. complAdto is expected to be false
    // after "Não" and when no question came up, which is also its initial value, so it has to be
    // read together with vezes.
    bool recalcular = false, complAdto = false;
    // Copies of the texts, because the calculation object is at hand only during the callback
    // while the checks run after the action has returned. Comparing the whole text also shows a
    // company or contract too many, since the expected lists are exactly "1" and "3".
    std::string empresas, funcs;
    // Zero marks a date that was not handed over and differs from every date the cases expect. The
    // name final is allowed for a member, because C++ gives that word a special meaning only in
    // certain places, such as after a class name.
    pl::TDateTime compet = 0, inicial = 0, final = 0;
  };
  // Puts a recorder in the place of the screen's runner, so that a case sees what would be
  // calculated without a payroll being computed. The parameter is the type that the draft and the
  // effective screen share, hence one helper for both; a case may even use one Pedido for the two
  // in turn. The runner belongs to the screen, so this is called again for each one opened. Calls
  // add up: closing the variable events after a posted row brings vezes to 1, and after a deleted
  // row to 2.
  void Gravar(staffdesk::TnConferenciaCalcDissidio& t, Pedido& p) {
    // p is captured by reference so that the case can read it after the action. It therefore has
    // to outlive every action that may start a calculation. The screen usually lasts longer than a
    // Pedido declared in the body, since TearDown destroys it, so no action may be triggered once
    // the body has ended.
    t.ExecutarRunner = [&p](TCalculoFolha& c) {
      // Only the count builds up; the assignments below overwrite, so after several runs p
      // describes the last one. The case that goes through the types 1, 20, 61 and 7 runs the
      // action four more times and compares the number of notifications, not these fields.
      ++p.vezes;
      // Expected to be the period selected on the screen, 10 after AbrirRascunho, and not another
      // period of the same agreement such as 11.
      p.periodo = c.CodigoPerCalculo;
      // Cast to int so that the checks can compare it with the code seeded in PERIODOCALCULO: 5
      // for period 10 on the draft screen and 7 for period 12 on the effective one.
      p.tipo = static_cast<int>(c.CodigoTipoCalc);
      p.dissidio = c.CodigoSindDissidioEmp;
      p.recalcular = c.Recalcular;
      // Carries the answer to the 36 months question: "Sim" gives true and "Não" gives false, and
      // both go on to the calculation. "Cancelar" ends the action before the runner is reached.
      // With no event of the structures, or with one of value 0, it is false and nothing is asked.
      p.complAdto = c.PossuiComplAdto;
      // One company and, in the next field, one contract: the action recalculates the contract
      // shown on the screen and not all those of the period. Period 10 also holds contract 2, so a
      // list that was too wide would show there.
      p.empresas = c.Empresas;
      p.funcs = c.Funcs;
      // The dates are expected to be those of the period's own row and not today's: for period 10
      // the competence is 01/03/2025 and the final date 31/03/2025.
      p.compet = c.Compet;
      p.inicial = c.DataInicial;
      p.final = c.DataFinal;
    };
  }
  // Nothing in the fixture sets this back during a case. The loop over the three answers does so
  // itself before each screen; otherwise its second answer would find 2 where it expects 1.
  int perguntas_ = 0;
  // Counts the question but does not answer it; the reply comes from what the case put into the
  // answer list. The count is needed because the outcome alone is ambiguous: "Não" and no question
  // at all both give one calculation with complAdto false. It has to be called before the action,
  // since a dialog already shown is not counted afterwards.
  void ContarPerguntas() {
    // The recorder is set on the process-wide instance and not on a screen, so it needs no screen
    // to be open: the loop over the answers calls this before it opens one. The lambda keeps the
    // address of the fixture, which is why TearDown has to remove it.
    pl::TnRespostasDialogo::Instancia().SetRegistro([this](const pl::TnRegistroDialogo& r) {
      // Matches a part of the text, so other dialogs of the same action are left out of the count
      // and the rest of the sentence may change freely. The answer pattern "*36 meses*" in the
      // cases relies on the same words: if the question is reworded, both have to follow, or the
      // expected count of 1 becomes 0.
      if (r.Texto.find("36 meses") != std::string::npos) ++perguntas_;
    });
  }

  // Null after a skipped SetUp. The fixture's destructor releases it, after TearDown has destroyed
  // the screen and unloaded the plugin, so their clean-up can still reach the database.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // A bare handle that does not unload by itself, so TearDown has to give it back; null means that
  // nothing was loaded.
  pl::TnModulo modulo_ = nullptr;
  // The screen opened last by Abrir, owned by hand and not by a smart pointer. It is overwritten
  // at the next opening, so cases that need several screens destroy it through this member in
  // between. It is kept as TnComponent, the type that CriarDMNovo returns and that
  // DestruirDMDefinitivo is given.
  pl::TnComponent* dm_ = nullptr;
};

// Expand it at namespace scope, once for each fixture derived from the class above; the test names
// repeat, but the fixture's name keeps the suites apart. The lines are joined into one, so each
// line but the last must end in a backslash, and comments inside need the block form, since a //
// comment would swallow everything after it. Failures report the line of the expansion and not of
// the check, so the expression and the streamed values, such as c.resposta or tipo, are what tell
// one from another. Keep streaming them in checks inside loops.
#define CASOS_CONFERENCIA_CALC_DISSIDIO(Fixture)                                                               \
  TEST_F(Fixture, HeaderOfTheContractAndThePeriod) {                                                           \
    Rascunho& t = AbrirRascunho();                                                                             \
    EXPECT_EQ(t.Param("CodigoEmpresa"), "1");                                                                  \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "10"); /* the lowest draft period of the agreement */               \
    EXPECT_EQ(t.Param("Ordenacao"), "1");                                                                      \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/03/2025");                                                            \
    EXPECT_EQ(t.Exibicao("Final"), "31/03/2025");                                                              \
    EXPECT_EQ(t.Exibicao("Pgto"), "05/04/2025");                                                               \
    EXPECT_EQ(t.Compet(), pl::EncodeDate(2025, 3, 1));                                                         \
    EXPECT_EQ(t.Param("CodigoCargo"), "7");                                                                    \
    EXPECT_EQ(t.Param("CBO"), "252105");                                                                       \
    EXPECT_EQ(t.Param("Filial"), "2");                                                                         \
    EXPECT_EQ(t.TipoQuebraCaixa(), "3");                                                                       \
    EXPECT_EQ(t.TipoSalario(), "1"); /* the row in force on 31/03, not the April one */                        \
    /* The working copies are cleared after the read. */                                                       \
    EXPECT_EQ(t.CodigoEmpresa(), 0);                                                                           \
    EXPECT_EQ(t.CodigoFuncContr(), 0);                                                                         \
    EXPECT_EQ(t.CodigoPerCalculo(), 0);                                                                        \
    EXPECT_EQ(t.CodigoSindDissidio(), 0);                                                                      \
    /* Contract without salary: type "0". */                                                                   \
    t.Item("CodigoFuncContr").SetValue("2");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.TipoSalario(), "0");                                                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, WithoutAgreementNoPeriodIsOfferedNorRead) {                                                  \
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");                                                          \
    Rascunho& t = Abrir<Rascunho>("TnMoxDPConferenciaCalcDissidioBase");                                       \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "");                                                                \
    t.Item("CodigoPerCalculo").SetValue("10");                                                                 \
    t.Item("CodigoFuncContr").SetValue("3");                                                                   \
    t.ExecSQL();                                                                                               \
    EXPECT_EQ(t.Exibicao("Inicial"), "");                                                                      \
    EXPECT_EQ(t.Exibicao("Final"), "");                                                                        \
    EXPECT_EQ(t.TipoSalario(), "0");                                                                           \
    /* The wizard's agreement is taken only when it is a code above 0. */                                     \
    pl::TnWizardControl w;                                                                                     \
    t.SetControl(&w);                                                                                          \
    for (const char* v : {"0", "abc", "-2"}) {                                                                 \
      w.SetValor("CODIGOSINDDISSIDIO", v);                                                                     \
      t.Show();                                                                                                \
      EXPECT_EQ(t.Param("CodigoSindDissidio"), "") << v;                                                       \
    }                                                                                                          \
    w.SetValor("CODIGOSINDDISSIDIO", "1");                                                                     \
    t.Show();                                                                                                  \
    EXPECT_EQ(t.Param("CodigoSindDissidio"), "1");                                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, EffectiveScreenOffersTheTypeSevenPeriod) {                                                   \
    Efetivado& t = Abrir<Efetivado>("TnMoxDPConferenciaCalcEfetivadoDissidioBase");                            \
    t.Item("CodigoSindDissidio").SetValue("1");                                                                \
    EXPECT_EQ(t.PegarCodigoPerCalculo(), "12");                                                                \
    t.Item("CodigoPerCalculo").SetValue("12");                                                                 \
    t.Item("CodigoFuncContr").SetValue("3");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/06/2025");                                                            \
    EXPECT_EQ(t.TipoSalario(), "2");                                                                           \
    /* A draft period is not one of the effective screen's. */                                                 \
    t.Item("CodigoPerCalculo").SetValue("10");                                                                 \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "");                                                                      \
    EXPECT_NE(t.GetForm().Botao("CalcDissidioEfetivacao"), nullptr);                                           \
    EXPECT_EQ(t.GetForm().Botao("CalcFunc"), nullptr);                                                         \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PeriodNavigationStopsAtBothEnds) {                                                           \
    Rascunho& t = AbrirRascunho();                                                                             \
    t.Executar();                                                                                              \
    t.actAnteriorPer(); /* first period: nothing */                                                            \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "10");                                                              \
    t.actProximoPer();                                                                                         \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "11");                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/04/2025");                                                            \
    EXPECT_EQ(t.TipoSalario(), "2");                                                                           \
    t.actProximoPer(); /* last period: nothing, twice */                                                       \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "11");                                                              \
    t.actProximoPer();                                                                                         \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "11");                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/04/2025");                                                            \
    t.actAnteriorPer();                                                                                        \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "10");                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/03/2025");                                                            \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PeriodListIsReadAgainOnlyForAnotherContract) {                                               \
    Rascunho& t = AbrirRascunho();                                                                             \
    t.Executar();                                                                                              \
    const int leituras = t.LeiturasPeriodo();                                                                  \
    ASSERT_NE(t.PeriodoNav(), nullptr);                                                                        \
    EXPECT_EQ(t.PeriodoNav()->RecordCount(), 2);                                                               \
    t.ExecSQL();                                                                                               \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.LeiturasPeriodo(), leituras);                                                                  \
    t.Item("CodigoFuncContr").SetValue("2");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.LeiturasPeriodo(), leituras + 1);                                                              \
    EXPECT_EQ(t.PeriodoNav()->RecordCount(), 1);                                                               \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ClearFooterLeavesTheDependantControls) {                                                     \
    Rascunho& t = AbrirRascunho();                                                                             \
    EXPECT_TRUE(t.CriarRodape());                                                                              \
    for (const char* c : {"Proventos", "BaseIRRFLucro", "DependIR", "DependIRVlr"}) t.SetExibicao(c, "12,50"); \
    t.ClearFooter();                                                                                           \
    EXPECT_EQ(t.Exibicao("Proventos"), "0");                                                                   \
    EXPECT_EQ(t.Exibicao("BaseIRRFLucro"), "0");                                                               \
    EXPECT_EQ(t.Exibicao("DependIR"), "12,50");                                                                \
    EXPECT_EQ(t.Exibicao("DependIRVlr"), "12,50");                                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ButtonsOfTheDesktopWebAndCloudBuilds) {                                                      \
    {                                                                                                          \
      Rascunho& t = AbrirRascunho();                                                                           \
      for (const char* b : {"CalcFunc", "CalcarRascunho", "EventosVarFunc", "Contrato Anterior",               \
                            "Próximo Contrato", "Período Anterior", "Próximo Período", "Detalhar Professores"})  \
        EXPECT_NE(t.GetForm().Botao(b), nullptr) << b;                                                         \
      EXPECT_EQ(t.GetForm().Botao("CalcFunc")->Caption, "Calcular Contrato");                                  \
      EXPECT_EQ(t.GetForm().Botao("nActCalculoRascunho"), nullptr);                                            \
      EXPECT_TRUE(t.VerifActCalculo(10));                                                                      \
      pl::DestruirDMDefinitivo(dm_);                                                                           \
    }                                                                                                          \
    pl::SetEhHttp(true);                                                                                       \
    {                                                                                                          \
      Rascunho& t = AbrirRascunho();                                                                           \
      EXPECT_EQ(t.GetForm().Botao("CalcFunc"), nullptr);                                                       \
      EXPECT_NE(t.GetForm().Botao("CalcarRascunho"), nullptr);                                                 \
      pl::DestruirDMDefinitivo(dm_);                                                                           \
    }                                                                                                          \
    pl::SetEhHttp(false);                                                                                      \
    pl::SetEhCloud(true);                                                                                      \
    {                                                                                                          \
      Rascunho& t = AbrirRascunho();                                                                           \
      EXPECT_EQ(t.GetForm().Botao("CalcarRascunho"), nullptr);                                                 \
      EXPECT_EQ(t.GetForm().Botao("EventosVarFunc"), nullptr);                                                 \
      EXPECT_NE(t.GetForm().Botao("nActCalculoRascunho"), nullptr);                                            \
      EXPECT_NE(t.GetForm().Botao("nActAbrirCadastroEventosVar"), nullptr);                                    \
      EXPECT_EQ(t.GetForm().Botao("Detalhar Professores"), nullptr);                                           \
    }                                                                                                          \
  } \
                                                                                                               \
  TEST_F(Fixture, MissingSelectionsAreRefusedInEachScreensOrder) {                                             \
    struct Caso {                                                                                              \
      int dissidio, empresa, periodo, contrato;                                                                \
      const char *rascunho, *efetivado;                                                                        \
    };                                                                                                         \
    const Caso casos[] = {                                                                                     \
        {0, 0, 0, 0, "o Dissídio", "o Dissídio"},                                                              \
        {1, 0, 0, 0, "a Empresa", "a Empresa"},                                                                \
        {1, 1, 0, 0, "o Contrato", "o Período de Cálculo"},                                                    \
        {1, 1, 10, 0, "o Contrato", "o Contrato"},                                                             \
        {1, 1, 0, 3, "o Período de Cálculo", "o Período de Cálculo"},                                          \
    };                                                                                                         \
    auto mensagem = [](staffdesk::TnConferenciaCalcDissidio& t, const Caso& c) {                               \
      t.SetCodigoSindDissidio(c.dissidio);                                                                     \
      t.SetCodigoEmpresa(c.empresa);                                                                           \
      t.SetCodigoPerCalculo(c.periodo);                                                                        \
      t.SetCodigoFuncContr(c.contrato);                                                                        \
      try {                                                                                                    \
        t.ValidarParametroAction();                                                                            \
      } catch (const pl::EnParam& e) {                                                                         \
        return std::string(e.what());                                                                          \
      }                                                                                                        \
      return std::string("sem recusa");                                                                        \
    };                                                                                                         \
    const std::string prefixo = "Para realizar esta operação é necessário preencher ";                        \
    Rascunho& r = AbrirRascunho();                                                                             \
    for (const Caso& c : casos) EXPECT_EQ(mensagem(r, c), prefixo + c.rascunho) << c.rascunho;                 \
    pl::DestruirDMDefinitivo(dm_);                                                                             \
    Efetivado& e = Abrir<Efetivado>("TnMoxDPConferenciaCalcEfetivadoDissidioBase");                            \
    for (const Caso& c : casos) EXPECT_EQ(mensagem(e, c), prefixo + c.efetivado) << c.efetivado;               \
    pl::DestruirDMDefinitivo(dm_);                                                                             \
    /* The draft calculation without agreement creates no module. */                                          \
    Rascunho& t = AbrirRascunho();                                                                             \
    t.Item("CodigoSindDissidio").Clear();                                                                      \
    EXPECT_THROW(t.actCalcularRascunho(), pl::EnParam);                                                        \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDPCalculoDissidio"), 0);                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ContractIsRecalculatedWithThePeriodsValues) {                                                \
    Rascunho& t = AbrirRascunho();                                                                             \
    Pedido p;                                                                                                  \
    Gravar(t, p);                                                                                              \
    ContarPerguntas();                                                                                         \
    t.GetForm().ClicarBotao("CalcFunc");                                                                       \
    EXPECT_EQ(p.vezes, 1);                                                                                     \
    EXPECT_EQ(p.periodo, 10);                                                                                  \
    EXPECT_EQ(p.tipo, 5);                                                                                      \
    EXPECT_EQ(p.dissidio, 1);                                                                                  \
    EXPECT_TRUE(p.recalcular);                                                                                 \
    EXPECT_FALSE(p.complAdto); /* no event of the two structures: no question */                              \
    EXPECT_EQ(perguntas_, 0);                                                                                  \
    EXPECT_EQ(p.empresas, "1");                                                                                \
    EXPECT_EQ(p.funcs, "3");                                                                                   \
    EXPECT_EQ(p.compet, pl::EncodeDate(2025, 3, 1));                                                           \
    EXPECT_EQ(p.final, pl::EncodeDate(2025, 3, 31));                                                           \
    EXPECT_EQ(t.NotificacoesMostradas(), 0); /* type 5 */                                                      \
    EXPECT_TRUE(t.ActionCalculoFuncionario()->Enabled);                                                        \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/03/2025"); /* the screen was run again */                             \
    /* A monthly period shows the notifications; 20 and 61 as well, 7 not. */                                 \
    for (int tipo : {1, 20, 61, 7}) {                                                                          \
      pl::ExecutarSQLDireto("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = " + std::to_string(tipo) +             \
                            " WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 10");                             \
      const int antes = t.NotificacoesMostradas();                                                             \
      t.actMCalcularFuncionario();                                                                             \
      EXPECT_EQ(t.NotificacoesMostradas() - antes, tipo == 7 ? 0 : 1) << tipo;                                 \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ComplementaryAdvanceQuestionAndItsAnswers) {                                                 \
    EventoComplAdto(10, 0);                                                                                    \
    {                                                                                                          \
      Rascunho& t = AbrirRascunho();                                                                           \
      Pedido p;                                                                                                \
      Gravar(t, p);                                                                                            \
      ContarPerguntas();                                                                                       \
      t.actMCalcularFuncionario();                                                                             \
      EXPECT_EQ(perguntas_, 0); /* value 0: no question */                                                     \
      EXPECT_FALSE(p.complAdto);                                                                               \
      pl::DestruirDMDefinitivo(dm_);                                                                           \
    }                                                                                                          \
    pl::ExecutarSQLDireto("UPDATE CALCULOEVENTO SET VALOREVENTO = 50 WHERE CODIGOEVENTO = 901");               \
    struct Caso {                                                                                              \
      const char* resposta;                                                                                    \
      int calculos;                                                                                            \
      bool complAdto;                                                                                          \
    };                                                                                                         \
    for (const Caso& c : {Caso{"Sim", 1, true}, Caso{"Não", 1, false}, Caso{"Cancelar", 0, false}}) {          \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      pl::TnRespostasDialogo::Instancia().Adicionar("*36 meses*", c.resposta);                                \
      perguntas_ = 0;                                                                                          \
      ContarPerguntas();                                                                                       \
      Rascunho& t = AbrirRascunho();                                                                           \
      Pedido p;                                                                                                \
      Gravar(t, p);                                                                                            \
      t.actMCalcularFuncionario();                                                                             \
      EXPECT_EQ(perguntas_, 1) << c.resposta;                                                                  \
      EXPECT_EQ(p.vezes, c.calculos) << c.resposta;                                                            \
      if (c.calculos) { EXPECT_EQ(p.complAdto, c.complAdto) << c.resposta; }                                     \
      EXPECT_TRUE(t.ActionCalculoFuncionario()->Enabled) << c.resposta;                                        \
      pl::DestruirDMDefinitivo(dm_);                                                                           \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, RunnerFailureReachesTheCallerAfterTheCleanUp) {                                              \
    Rascunho& t = AbrirRascunho();                                                                             \
    t.ExecutarRunner = [&t](TCalculoFolha&) {                                                                  \
      EXPECT_FALSE(t.ActionCalculoFuncionario()->Enabled); /* disabled during the run */                       \
      throw pl::Exception("falha do cálculo");                                                                 \
    };                                                                                                         \
    pl::TnDMConexao* con = pl::nDMConexao();                                                                   \
    ASSERT_NE(con, nullptr);                                                                                   \
    const bool controle = con->ControleConexaoAtivo();                                                         \
    EXPECT_THROW(t.actMCalcularFuncionario(), pl::Exception);                                                  \
    EXPECT_TRUE(t.ActionCalculoFuncionario()->Enabled);                                                        \
    EXPECT_EQ(con->ControleConexaoAtivo(), controle);                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, EffectiveScreenRecalculatesOnlyInSimulation) {                                               \
    Efetivado& t = Abrir<Efetivado>("TnMoxDPConferenciaCalcEfetivadoDissidioBase");                            \
    t.Item("CodigoSindDissidio").SetValue("1");                                                                \
    t.Item("CodigoPerCalculo").SetValue("12");                                                                 \
    t.Item("CodigoFuncContr").SetValue("3");                                                                   \
    Pedido p;                                                                                                  \
    Gravar(t, p);                                                                                              \
    t.actMCalcularFuncionario();                                                                               \
    EXPECT_EQ(p.vezes, 0);                                                                                     \
    t.SetControleMemCalc(true, true);                                                                          \
    t.actMCalcularFuncionario();                                                                               \
    EXPECT_EQ(p.vezes, 1);                                                                                     \
    EXPECT_EQ(p.tipo, 7);                                                                                      \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, DraftCalculationHandsTheSelectionToItsScreen) {                                              \
    Rascunho& t = AbrirRascunho();                                                                             \
    t.GetForm().ClicarBotao("CalcarRascunho");                                                                 \
    EXPECT_NE(t.MsgTreeProprio().ParaTexto().find("pCodigoEmpresa=1; pCodigoSindDissidio=1; pFuncs=3; "        \
                                                   "pCodigoPerCalculo=10; pCalcularCompetSeparada=1"),         \
              std::string::npos)                                                                               \
        << t.MsgTreeProprio().ParaTexto();                                                                     \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDPCalculoDissidio"), 0);                                          \
  } \
                                                                                                               \
  TEST_F(Fixture, ClosingTheVariableEventsRecalculatesOnlyAfterAChange) {                                      \
    pl::ExecutarSQLDireto("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "     \
                          "CODIGOEVENTO, SEQ, VALOREVENTO) VALUES (1, 3, 10, 901, 1, 20)");                     \
    Rascunho& t = AbrirRascunho();                                                                             \
    Pedido p;                                                                                                  \
    Gravar(t, p);                                                                                              \
    /* Closed without a change: no recalculation. */                                                          \
    t.MostrarCadastro = [&](pl::TnComponent&) {};                                                              \
    t.GetForm().ClicarBotao("EventosVarFunc");                                                                 \
    EXPECT_EQ(p.vezes, 0);                                                                                     \
    EXPECT_FALSE(t.EhParaAtualizar());                                                                         \
    /* A posted row: one recalculation; a deleted one as well. */                                             \
    t.MostrarCadastro = [&](pl::TnComponent&) {                                                                \
      pl::TnClientDataSet vazio;                                                                               \
      t.BeforePost(vazio);                                                                                     \
    };                                                                                                         \
    t.actMEventoVarFunc();                                                                                     \
    EXPECT_EQ(p.vezes, 1);                                                                                     \
    t.MostrarCadastro = [&](pl::TnComponent&) {                                                                \
      pl::TnClientDataSet vazio;                                                                               \
      t.BeforeDelete(vazio);                                                                                   \
    };                                                                                                         \
    t.actMEventoVarFunc();                                                                                     \
    EXPECT_EQ(p.vezes, 2);                                                                                     \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMEventoVarPaiFunc"), 0);                                         \
    /* Missing contract: refused before the registration is created. */                                       \
    t.Item("CodigoFuncContr").Clear();                                                                         \
    EXPECT_THROW(t.actMEventoVarFunc(), pl::EnParam);                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, WithoutCalculateButtonOnlyAChangeAsksForARecalculation) {                                    \
    Rascunho& t = AbrirRascunho();                                                                             \
    t.SetPodeCriarActionCalcularFolha(false); /* a draft screen without "Calcular Contrato" */                 \
    ASSERT_EQ(t.ActionCalculoFuncionario(), nullptr);                                                          \
    Pedido p;                                                                                                  \
    Gravar(t, p);                                                                                              \
    t.MostrarCadastro = [&](pl::TnComponent&) {};                                                              \
    t.actMEventoVarFunc(); /* nothing changed: closes silently */                                             \
    t.MostrarCadastro = [&](pl::TnComponent&) {                                                                \
      pl::TnClientDataSet vazio;                                                                               \
      t.BeforePost(vazio);                                                                                     \
    };                                                                                                         \
    try {                                                                                                      \
      t.actMEventoVarFunc();                                                                                   \
      ADD_FAILURE() << "sem recusa";                                                                           \
    } catch (const pl::EnParam& e) {                                                                           \
      EXPECT_STREQ(e.what(), "Ao alterar os eventos variáveis, é necessário recalcular.");                     \
    }                                                                                                          \
    EXPECT_EQ(p.vezes, 0);                                                                                     \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMEventoVarPaiFunc"), 0);                                         \
    pl::DestruirDMDefinitivo(dm_);                                                                             \
    /* The effective screen never recalculates after the variable events. */                                  \
    Efetivado& e = Abrir<Efetivado>("TnMoxDPConferenciaCalcEfetivadoDissidioBase");                            \
    e.Item("CodigoSindDissidio").SetValue("1");                                                                \
    e.Item("CodigoPerCalculo").SetValue("12");                                                                 \
    e.Item("CodigoFuncContr").SetValue("3");                                                                   \
    Gravar(e, p);                                                                                              \
    e.MostrarCadastro = [&](pl::TnComponent&) {                                                                \
      pl::TnClientDataSet vazio;                                                                               \
      e.BeforePost(vazio);                                                                                     \
    };                                                                                                         \
    e.actMEventoVarFunc();                                                                                     \
    EXPECT_EQ(p.vezes, 0);                                                                                     \
  }                                                                                                                 \
                                                                                                                   \
  TEST_F(Fixture, EventCatalogueAndTheModulesFreedWithTheScreen) {                                                 \
    pl::ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO, CODIGOPROCED, "\
                          "REFEREVENTO) VALUES (20, 'Falta', '01.05.01', 3, 7, 2)");                               \
    pl::ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO, CODIGOPROCED, "\
                          "REFEREVENTO) VALUES (10, 'Salário', '01.01.01', 1, 1, 1)");                             \
    Rascunho& t = AbrirRascunho();                                                                                 \
    t.GetEvento();                                                                                                 \
    pl::TnClientDataSet* ev = t.CdsEventos();                                                                      \
    ASSERT_NE(ev, nullptr);                                                                                        \
    EXPECT_EQ(ev->RecordCount(), 2);                                                                               \
    ASSERT_TRUE(ev->FindKey({pl::Variant(20)}));                                                                   \
    for (int ix : {t.ixDescrEvento, t.ixTipoEvento, t.ixCodigoEstrut, t.ixCodigoProced, t.ixReferEvento})          \
      ASSERT_GE(ix, 0);                                                                                            \
    EXPECT_EQ(ev->Fields(t.ixDescrEvento)->AsString(), "Falta");                                                   \
    EXPECT_EQ(ev->Fields(t.ixTipoEvento)->AsInteger(), 3);                                                         \
    EXPECT_EQ(ev->Fields(t.ixCodigoEstrut)->AsString(), "01.05.01");                                               \
    EXPECT_EQ(ev->Fields(t.ixCodigoProced)->AsInteger(), 7);                                                       \
    EXPECT_EQ(ev->Fields(t.ixReferEvento)->AsInteger(), 2);                                                        \
    /* Read again: a fresh copy of the catalogue, the same module. */                                              \
    t.GetEvento();                                                                                                 \
    EXPECT_EQ(t.CdsEventos()->RecordCount(), 2);                                                                   \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMEvento"), 1);                                                       \
    /* The period catalogue is the registered draft catalogue. */                                                  \
    t.Executar();                                                                                                  \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDCPeriodoCalculoDissidio"), 1);                                       \
    EXPECT_TRUE(t.cdsPeriodoCalc().FindKey({pl::Variant(1), pl::Variant(1), pl::Variant(11)}));                    \
    EXPECT_FALSE(t.cdsPeriodoCalc().FindKey({pl::Variant(1), pl::Variant(1), pl::Variant(12)})); /* type 7 */      \
    /* The variable-event module its pages opened goes with the screen. */                                         \
    pl::CriarDM("TnMoxDMEventoVarPaiFunc", nullptr, "EventoVarFunc");                                              \
    pl::CriarDM("TnMoxDMEventoVarPaiFunc", nullptr, "OutraTela");                                                  \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMEventoVarPaiFunc"), 2);                                             \
    pl::DestruirDMDefinitivo(dm_);                                                                                 \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMEventoVarPaiFunc"), 1);                                             \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDCPeriodoCalculoDissidio"), 0);                                       \
    /* The effective screen: its own catalogue, the same release. */                                               \
    Efetivado& e = Abrir<Efetivado>("TnMoxDPConferenciaCalcEfetivadoDissidioBase");                                \
    EXPECT_TRUE(e.cdsPeriodoCalc().FindKey({pl::Variant(1), pl::Variant(1), pl::Variant(12)}));                    \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDCPeriodoComplDissidio"), 1);                                         \
    pl::CriarDM("TnMoxDMEventoVarPaiFunc", nullptr, "EventoVarFunc");                                              \
    pl::DestruirDMDefinitivo(dm_);                                                                                 \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMEventoVarPaiFunc"), 1);                                             \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDCPeriodoComplDissidio"), 0);                                         \
  }                                                                                                                \
                                                                                                                   \
  TEST_F(Fixture, VariableEventsReadTheContractOfTheConnectionsSelection) {                                        \
    Rascunho& t = AbrirRascunho();                                                                                 \
    std::string selecao;                                                                                           \
    t.MostrarCadastro = [&](pl::TnComponent&) {                                                                    \
      selecao = pl::ValorParamSelecao("CodigoFuncContr").AsString();                                               \
    };                                                                                                             \
    t.actMEventoVarFunc();                                                                                         \
    EXPECT_EQ(selecao, "3");                                                                                       \
    EXPECT_FALSE(pl::ExisteParamSelecao("CodigoFuncContr")); /* deleted after the close */                         \
    /* Also when the registration fails. */                                                                        \
    t.MostrarCadastro = [&](pl::TnComponent&) { throw pl::Exception("falha do cadastro"); };                       \
    EXPECT_THROW(t.actMEventoVarFunc(), pl::Exception);                                                            \
    EXPECT_FALSE(pl::ExisteParamSelecao("CodigoFuncContr"));                                                       \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMEventoVarPaiFunc"), 0);                                             \
  }                                                                                                                \
                                                                                                                   \
  TEST_F(Fixture, SituationLabelFollowsTheProductsCursorOfSituations) {                                            \
    pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, "           \
                          "CODIGOTIPOCONTR, DATAADM) VALUES (1, 3, 3, 1, DATE '2024-01-01')");                     \
    Rascunho& t = AbrirRascunho();                                                                                 \
    t.Executar();                                                                                                  \
    EXPECT_EQ(t.TextoSituacao(), "Trabalhando");                                                                   \
    EXPECT_EQ(t.CorSituacao(), "clWindowText");                                                                    \
    pl::ExecutarSQLDireto("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT) VALUES (5, 'Licença médica')");              \
    pl::ExecutarSQLDireto("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) "   \
                          "VALUES (1, 3, DATE '2020-01-01', 1, 5)");                                               \
    /* The cursor is kept until the product base is asked to refresh it. */                                        \
    t.Executar();                                                                                                  \
    EXPECT_EQ(t.TextoSituacao(), "Trabalhando");                                                                   \
    pl::AtualizarCursorSituacaoFuncionarios(1, false);                                                             \
    t.Executar();                                                                                                  \
    EXPECT_EQ(t.TextoSituacao(), "Licença médica");                                                                \
    EXPECT_EQ(t.CorSituacao(), "clBlue");                                                                          \
    /* An ended leave no longer counts; a dismissal wins over a leave. */                                          \
    pl::ExecutarSQLDireto("UPDATE AFASTAMENTO SET DATATERMINO = DATE '2020-02-01'");                               \
    pl::AtualizarCursorSituacaoFuncionarios(1, true);                                                              \
    t.Executar();                                                                                                  \
    EXPECT_EQ(t.TextoSituacao(), "Trabalhando");                                                                   \
    pl::ExecutarSQLDireto("UPDATE AFASTAMENTO SET DATATERMINO = NULL");                                            \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = DATE '2021-01-01' WHERE CODIGOFUNCCONTR = 3");        \
    pl::AtualizarCursorSituacaoFuncionarios(1, true);                                                              \
    t.Executar();                                                                                                  \
    EXPECT_EQ(t.TextoSituacao(), "Demitido");                                                                      \
    EXPECT_EQ(t.GetForm().Label("LblDemitido")->Caption, "Demitido");                                              \
    EXPECT_EQ(t.GetForm().Label("LblDemitido")->Cor, "clRed");                                                     \
    EXPECT_EQ(t.CorSituacao(), "clRed");                                                                           \
    /* A contract the company does not have: refused naming it, before the label is read. */                       \
    t.Item("CodigoFuncContr").SetValue("2");                                                                       \
    try {                                                                                                          \
      t.Executar();                                                                                                \
      ADD_FAILURE() << "o contrato 2, que a empresa não tem, não foi recusado";                                    \
    } catch (const pl::EnParam& e) {                                                                               \
      EXPECT_STREQ(e.what(), "Funcionários: nenhum contrato cadastrado em 2 na empresa 1");                        \
    }                                                                                                              \
  }                                                                                                                \
                                                                                                                   \
  TEST_F(Fixture, SituationOfAContractTakesOnlyItsOwnCompanysLeavesRunningToday) {                             \
    /* Contract 3 of company 1 with two leaves running today and one ended; the  */                              \
    /* same code in company 2 on a leave of its own; contract 4 without leave.   */                              \
    for (const char* sql : {                                                                                     \
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "     \
             "DATAADM) VALUES (1, 3, 3, 1, DATE '2024-01-01')",                                                  \
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "     \
             "DATAADM) VALUES (1, 4, 3, 1, DATE '2024-01-01')",                                                  \
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "     \
             "DATAADM) VALUES (2, 3, 3, 1, DATE '2024-01-01')",                                                  \
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT) VALUES (5, 'Licença médica')",                         \
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT) VALUES (6, 'Serviço militar')",                        \
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT) VALUES (7, 'Viagem')",                                 \
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT) VALUES (8, 'Zelo')",                                   \
             "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) VALUES "       \
             "(1, 3, DATE '2020-01-01', 1, 5)",                                                                  \
             "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) " \
             "VALUES (1, 3, DATE '2020-02-01', 1, 6, DATE '2999-12-31')",                                        \
             "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) " \
             "VALUES (1, 3, DATE '2020-03-01', 1, 8, DATE '2020-04-01')",                                        \
             "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) VALUES "       \
             "(2, 3, DATE '2020-01-01', 1, 7)"})                                                                 \
      pl::ExecutarSQLDireto(sql);                                                                                \
    pl::AtualizarCursorSituacaoFuncionarios(0, false);                                                           \
    struct Caso {                                                                                                \
      int empresa, contrato;                                                                                     \
      const char *texto, *cor;                                                                                   \
    };                                                                                                           \
    /* Of the two running leaves the greatest description ("Serviço" > "Licença"); */                          \
    /* the ended "Zelo" and company 2's "Viagem" do not count for company 1.       */                          \
    for (const Caso& c : {Caso{1, 3, "Serviço militar", "clBlue"}, Caso{1, 4, "Trabalhando", "clWindowText"},   \
                          Caso{2, 3, "Viagem", "clBlue"}, Caso{1, 9, "", ""}}) {                               \
      const pl::TnSituacaoFuncionario s = pl::PegarSituacaoFuncionario(c.empresa, c.contrato);                  \
      EXPECT_EQ(s.Texto, c.texto) << c.empresa << "/" << c.contrato;                                             \
      EXPECT_EQ(s.Cor, c.cor) << c.empresa << "/" << c.contrato;                                                 \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, HostRunRefusesTheMissingSelectionsOnTheirItems) {                                                \
    struct Caso {                                                                                                  \
      const char* tela;                                                                                            \
      const char* botao;                                                                                           \
      std::vector<std::pair<std::string, std::string>> valores;                                                    \
      const char* alias;                                                                                           \
      const char* falta;                                                                                           \
    };                                                                                                             \
    const std::vector<std::pair<std::string, std::string>> rascunho = {                                            \
        {"CodigoSindDissidio", "1"}, {"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "10"}, {"CodigoFuncContr", "3"}};\
    auto sem = [](std::vector<std::pair<std::string, std::string>> v, std::initializer_list<const char*> vazios) { \
      for (auto& [a, valor] : v)                                                                                   \
        for (const char* x : vazios)                                                                               \
          if (a == x) valor.clear();                                                                               \
      return v;                                                                                                    \
    };                                                                                                             \
    const Caso casos[] = {                                                                                         \
        {"TnMoxDPConferenciaCalcDissidioBase", "Calcular Rascunho Dissídio", sem(rascunho, {"CodigoSindDissidio"}),\
         "CodigoSindDissidio", "o Dissídio"},                                                                      \
        {"TnMoxDPConferenciaCalcDissidioBase", "Calcular Rascunho Dissídio", sem(rascunho, {"CodigoEmpresa"}),     \
         "CodigoEmpresa", "a Empresa"},                                                                            \
        {"TnMoxDPConferenciaCalcDissidioBase", "Calcular Rascunho Dissídio",                                       \
         sem(rascunho, {"CodigoFuncContr", "CodigoPerCalculo"}), "CodigoFuncContr", "o Contrato"},                 \
        {"TnMoxDPConferenciaCalcDissidioBase", "Eventos Variáveis por Contrato", sem(rascunho, {"CodigoPerCalculo"}),\
         "CodigoPerCalculo", "o Período de Cálculo"},                                                              \
        {"TnMoxDPConferenciaCalcEfetivadoDissidioBase", "Eventos Variáveis por Contrato",                          \
         sem(rascunho, {"CodigoFuncContr", "CodigoPerCalculo"}), "CodigoPerCalculo", "o Período de Cálculo"},      \
    };                                                                                                             \
    for (const Caso& c : casos) {                                                                                  \
      pl::TnPedidoExecucao p;                                                                                      \
      p.Tela = c.tela;                                                                                             \
      p.Valores = c.valores;                                                                                       \
      p.Botoes = {c.botao};                                                                                        \
      p.SemExecutar = true;                                                                                        \
      const pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                       \
      EXPECT_EQ(r.Codigo, pl::csParametro) << c.falta << ": " << r.Mensagem;                                       \
      EXPECT_EQ(r.Alias, c.alias) << c.falta;                                                                      \
      EXPECT_EQ(r.Mensagem, std::string("Para realizar esta operação é necessário preencher ") + c.falta);         \
      EXPECT_EQ(r.Transacao, "nenhuma") << c.falta;                                                                \
    }                                                                                                              \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDPCalculoDissidio"), 0);                                              \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMEventoVarPaiFunc"), 0);                                             \
    EXPECT_FALSE(pl::ExisteParamSelecao("CodigoFuncContr"));                                                       \
  }

}  // namespace teste
