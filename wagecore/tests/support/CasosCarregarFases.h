/*
 * Builds small payroll scenarios in a test database, opens the input cursors of a calculation run
 * over them and checks the rows, fields, indexes and errors that come out. The base fixture opens
 * the database, keeps one run at a time with its own id and CLCFOLHA rows, and lends its helpers
 * to two derived fixtures, one for earlier calculated events and one for teachers. A case writes
 * its rows, makes a run, adjusts the run's container and then calls the loaders, so data written
 * later is seen just where a loader goes to the database again. The cases on provision groups read
 * each group by itself first, then again while a TnLeituraGruposProvisao is alive, and compare the
 * two. The fixtures take the connection kind as their parameter, so a case runs once for each kind
 * instantiated.
 */
#pragma once
// Cases of the loading phases of a run as a whole and of the cursors of
// recorded results (after clearing, earlier calculated events, teachers),
// run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoDB.h"
#include "wagecore/calculation-input/nMoxFactoryCarregarCursor.h"
#include "wagecore/calculation-input/nMoxTabelasCursor.h"
#include "wagecore/run-and-flow/nMoxLeituraGruposProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Base fixture: the database, the data factory and the current run. gtest makes a new object for
// each case, so run ids start again at 201 and no run passes from one case to the next.
class CasosCarregarFases : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // The skip returns from here with db_ still null; gtest then leaves the body out but still calls
  // TearDown, which must therefore cope with a database that was not opened.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // The standard scenario is laid out around December 2023, the month most cases calculate. The
    // cases count on its company 1, its contracts 1 and 2 and its period 1, and add their own rows
    // from there.
    fab_.CenarioPadrao(pl::EncodeDate(2023, 12, 1));
  }
  // Goes from user to used: the run with its cursors, then the connection, then the database.
  // Another order would leave cursors alive over a closed connection.
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  // A date as an SQL parameter value, in the order year, month, day.
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

  // Turns a raise into its text so that a case can compare it; empty stands for no raise. Catches
  // std::exception and what derives from it, so anything else thrown still ends the case.
  static std::string MensagemDe(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  // Values go to the parameter names in order of first appearance, and a name written twice takes
  // one value: in "VALUES (:S, :I, :I)" two values are enough. A single parameter can be given as
  // a plain Variant instead of an array.
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }

  // A salary of contract `contrato` of company 1 from the first day of `mes` of 2023.
  static void Salario(int contrato, int mes, int seq, double valor, int tipo = 1) {
    // FUNCSALARIO rows of one contract differ by start date and SEQ, so callers give a new SEQ
    // with each raise. The amount goes in as a double and the kind defaults to 1.
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
        "VALUES (1, :F, :D, :S, :T, :V)",
        pl::VarArrayOf({contrato, pl::Variant::FromDate(pl::EncodeDate(2023, mes, 1)), seq, tipo, valor}));
  }

  // A run of company 1 over the month of `compet`, with CLCFOLHA rows for
  // the given contracts.
  TmoxOCalculo& Calculo(int tipo, pl::TDateTime compet, std::vector<int> contratos = {1, 2}) {
    // Destroys the run made before, so a reference from an earlier call, and the cursors reached
    // through it, must not be used after this line. A case that compares two runs finishes with
    // the first before asking for the second.
    calculo_ = std::make_unique<TmoxOCalculo>();
    // Each run of a case gets the next id. The CLCFOLHA rows of earlier runs stay in the table and
    // are told apart by it, which is why nothing is deleted between runs.
    calculo_->FIDCalculo = ++id_;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCompet = compet;
    c.FCompetAgrupador = compet;
    c.FDataInicial = compet;
    // The last day of the month: for 1 December 2023 this is 31 December, and for a February the
    // month's length decides between 28 and 29.
    c.FDataFinal = pl::EncodeDate(pl::YearOf(compet), pl::MonthOf(compet),
                                  pl::DaysInAMonth(pl::YearOf(compet), pl::MonthOf(compet)));
    // A date counts in days, so five days after the end of the month falls in the next one: a
    // December 2023 run pays on 5 January 2024. Cases that depend on the payment month or year
    // start from this value or set their own.
    c.FDataPgto = c.FDataFinal + 5;
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    // One row per contract puts it in the run. An empty list leaves the run without employees,
    // while leaving the argument out gives contracts 1 and 2.
    for (int contrato : contratos)
      Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, :F)",
          pl::VarArrayOf({calculo_->FIDCalculo, contrato}));
    // Comes after the container and the CLCFOLHA rows are filled. Cases still change fields of the
    // container after this and before calling a loader, and those changes take effect.
    calculo_->InstanciarSQLCursores();
    return *calculo_;
  }

  // Phase 2 of a run (the loaders of the run's own flow that are not input
  // cursors are left out), then phase 5; false when no employee was loaded.
  static bool CarregarEntrada(TmoxOCalculo& calc) {
    // The employee cursor comes first: without employees nothing else is opened and the caller
    // gets false.
    if (!calc.CarregarFuncionario()) return false;
    calc.VerificarCalculoRescisao13Salario();
    // An abort decided by the termination check is not the same as having no employee: the answer
    // is true, though the remaining loaders have not run and their cursors are still null.
    if (calc.FAbortarCalculo) return true;
    calc.CarregarPeriodoCalculoOutInf();
    calc.CarregarHistCalculo();
    calc.CarregarSQLGeral();
    calc.CarregarCriticaFuncOutroCont();
    calc.carregarSQLProfessor();
    calc.CarregarCursorReciboFeriasContratoVerdeAmarelo();
    calc.CarregarSQLAposLimparCalculo();
    return true;
  }

  // The per-employee cursors of an employee of company 1.
  static void CarregarFuncionario(TmoxOCalculo& calc, int contrato) {
    // Makes the contract current the way the employee loop does: the keys in the container, the
    // employee cursor on its row, then the cursor of earlier events. SQLCalculoEvento takes no
    // argument and works from this state, so it has to come last.
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.setCodigoFuncContr(contrato);
    c.FcurFuncionario->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({1, contrato}));
    // The largest 32-bit integer, above every calculation sequence the cases record (10 to 600),
    // so the current calculation ranks after all of them.
    c.FSeqCalculo = 2147483647;
    calc.SQLCalculoEvento();
  }

  // Reads a column from the first row to the end in the cursor's own order, so comparing the
  // result also checks the sort. Leaves the cursor at its end; a caller that needs a current row
  // must position it again.
  static std::vector<int> Coluna(pl::TnClientDataSet& ds, const std::string& coluna) {
    std::vector<int> r;
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName(coluna)->AsInteger());
    return r;
  }

  // A calculation of contract `contrato` in period `periodo` with the events
  // and values given.
  static void Calculado(int periodo, int contrato, std::int64_t seq, pl::TDateTime dataPgto,
                        const std::vector<std::pair<int, double>>& eventos) {
    // The calculation's own row goes in before its events, which carry the same contract and
    // period. The sequence is 64-bit, as the cursors report it.
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQCALCULO, DATAPGTOFOLHA) "
        "VALUES (1, :F, :P, :S, :D)",
        pl::VarArrayOf({contrato, periodo, pl::Variant(seq), pl::Variant::FromDate(dataPgto)}));
    // The value given serves as base and as value, with reference 0. {{1, 3000}} records event 1
    // with base 3000 and value 3000; an empty list records a calculation without events.
    for (const auto& [evento, valor] : eventos)
      Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
          "REFEREVENTO, VALOREVENTO) VALUES (1, :F, :P, :E, :V, 0, :V)",
          pl::VarArrayOf({contrato, periodo, evento, valor}));
  }

  // Null when the connection kind is not configured and the case is skipped.
  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  // The one run alive; Calculo replaces it and hands out references into it.
  std::unique_ptr<TmoxOCalculo> calculo_;
  // Last run id given out; raised before use, so the first run is 201.
  int id_ = 200;
};

// ---- The whole input of a run ------------------------------------------------------------

TEST_P(CasosCarregarFases, WholeInputLoadsUnderEachKindOfCalculation) {
  // One row of the table below: a label for failure traces, the calculation kind, and the change
  // to make to the container before anything is loaded.
  struct TAjuste {
    const char* nome;
    int tipo;
    std::function<void(TCalculoContainer&)> ajustar;
  };
  // Each kind is paired with the container field that sends the loaders down another branch, such
  // as the second vacation receipt or the provision. The first row changes nothing and is the
  // plain monthly payroll.
  const TAjuste ajustes[] = {
      {"folha mensal de dezembro", 1, [](TCalculoContainer&) {}},
      {"dissídio coletivo", 6, [](TCalculoContainer& c) { c.FTipoDctoCompl = 3; }},
      {"segundo recibo de férias", 50, [](TCalculoContainer& c) { c.FSeqReciboFerias = 2; }},
      {"13º salário na provisão", 21, [](TCalculoContainer& c) { c.FCalculandoProvisao = true; }},
      {"rascunho de dissídio", 5, [](TCalculoContainer& c) { c.FTipoDctoCompl = 3; }},
      {"rescisão complementar com acordo", 61, [](TCalculoContainer& c) { c.FCodigoSindDissidioEmp = 3; }},
      {"professor", 1,
       [](TCalculoContainer& c) {
         // The first of these flags decides whether the teachers' cursor is opened at all; the
         // check after loading expects the cursor to be null in the other rows.
         c.FUtilCalcProf = true;
         c.FUtilCalcProfNovo = true;
       }},
  };
  for (const auto& a : ajustes) {
    SCOPED_TRACE(a.nome);
    TmoxOCalculo& calc = Calculo(a.tipo, pl::EncodeDate(2023, 12, 1));
    a.ajustar(calc.Container());
    bool carregou = false;
    // Comparing the text instead of letting the raise through keeps the name of the kind and the
    // message together in the failure. The answer goes out through a captured variable because the
    // helper takes a function without a result.
    ASSERT_EQ(MensagemDe([&] { carregou = CarregarEntrada(calc); }), "");
    EXPECT_TRUE(carregou);
    TCalculoContainer& c = calc.Container();
    // The cursors checked here come from different loaders of the input phase, so a loader that is
    // left out or returns early shows as a null pointer and not as a wrong row.
    EXPECT_TRUE(c.FcurFeriasEvento && c.FClonecurFeriasEvento && c.FcurFuncPerCalculo && c.FcurIntermitenteEvento);
    EXPECT_TRUE(calc.curImpCalcChaveDebGPS && c.FcurFuncPrevPrivadaVar && c.FcurResilicaoEventoAcum);
    // Holds both ways: the teachers' cursor exists with the flag and stays null without it.
    EXPECT_EQ(c.FcurFuncContratoProf != nullptr, c.FUtilCalcProf);
    // The company's cursors, then the cursors of each employee.
    const std::string porEmpresa = MensagemDe([&] {
      // The company must be in the container before its cursors are opened, and both company
      // loaders must have run before the first employee is made current.
      c.FCodigoEmpresa = 1;
      calc.CarregarCursorPerCalculoDissidio();
      calc.CarregarSQLPorEmpresa();
    });
    EXPECT_EQ(porEmpresa, "");
    // Two employees one after the other, so that the second goes over cursors the first has left
    // behind. Both views must be present even when an employee has no earlier events.
    for (int contrato : {1, 2}) {
      ASSERT_EQ(MensagemDe([&] { CarregarFuncionario(calc, contrato); }), "") << contrato;
      EXPECT_TRUE(c.FcurCalculoEvento && c.curCalculoEventoSeq);
    }
  }
}

TEST_P(CasosCarregarFases, EmptyEmployeeCursorOpensNoGeneralCursor) {
  pl::TnModoSaver multiCalc(pl::TnModo::EhTesteExecMultCalc, true);
  // The empty list is passed on purpose: the run has no CLCFOLHA rows, so its employee cursor
  // opens without rows.
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2023, 12, 1), {});
  calc.FEhCalculoPeloDissidio = true;  // answers false instead of raising
  EXPECT_FALSE(CarregarEntrada(calc));
  // The employee cursor itself counts as the one opened. A count of 2 or more would mean that a
  // loader went on after finding no employee.
  EXPECT_EQ(calc.Container().FCursoreAbertos, 1);
  EXPECT_EQ(calc.Container().FcurEvento, nullptr);
  EXPECT_EQ(calc.Container().FcurFeriasEvento, nullptr);
}

TEST_P(CasosCarregarFases, AbortedRunRaisesAtTheNextCursorOfAnyPhase) {
  // A loading phase by name and the call that enters it, so that one body can check the abort in
  // each of them.
  struct TCaso {
    const char* fase;
    std::function<void(TmoxOCalculo&)> carregar;
  };
  const TCaso casos[] = {
      {"geral", [](TmoxOCalculo& calc) { calc.CarregarSQLGeral(); }},
      {"professor",
       [](TmoxOCalculo& calc) {
         // Without the flag the teachers' cursor is not opened, and the phase would have no cursor
         // at which to meet the abort.
         calc.Container().FUtilCalcProf = true;
         calc.carregarSQLProfessor();
       }},
      {"após limpar o cálculo", [](TmoxOCalculo& calc) { calc.CarregarSQLAposLimparCalculo(); }},
      {"por empresa", [](TmoxOCalculo& calc) { calc.CarregarSQLPorEmpresa(); }},
      {"por funcionário", [](TmoxOCalculo& calc) { calc.SQLCalculoEvento(); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fase);
    // A new run per phase, because the abort flag and the count of open cursors belong to the run
    // and would otherwise carry over.
    TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2023, 12, 1));
    ASSERT_TRUE(calc.CarregarFuncionario());
    // Set after the employee cursor is open, as when a run is stopped while it is loading: the
    // phase that follows must be the one to notice.
    calc.FAbortarCalculo = true;
    const int abertos = calc.Container().FCursoreAbertos;
    EXPECT_EQ(MensagemDe([&] { caso.carregar(calc); }), "Abertura de Cursores Abortada");
    // The unchanged count shows that the abort is checked before the cursor is opened and counted,
    // not after.
    EXPECT_EQ(calc.Container().FCursoreAbertos, abertos);
  }
}

TEST_P(CasosCarregarFases, EmployeeSelectionRestrictsTheTextsOnlyInTheVacationProvisionInDays) {
  // A template: %0:d takes the run's id and %1:s the employee filter, which is empty when the run
  // does not restrict its employees. ExecutarSQLTemp fills in both.
  const std::string texto = "select TMP.CODIGOFUNCCONTR from CLCFOLHA TMP where TMP.IDCalculo = %0:d  %1:s order by 1";
  struct TCaso {
    const char* nome;
    int tipo;
    bool provisao;
    std::vector<int> contratos;
  };
  // FFuncs is "2" in the three rows. Only a provision of kind 50 honours it and reads contract 2
  // alone; the 13th salary provision has the same flag on and still reads both contracts.
  const TCaso casos[] = {
      {"folha mensal", 1, false, {1, 2}},
      {"provisão de 13º", 21, true, {1, 2}},
      {"provisão de férias em dias", 50, true, {2}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2023, 12, 1));
    calc.Container().FFuncs = "2";
    calc.Container().FCalculandoProvisao = caso.provisao;
    // The filter must be empty exactly where both contracts are expected, so the text of the
    // filter and the rows it lets through are checked against each other.
    EXPECT_EQ(calc.PegarFiltroFuncionarios().empty(), caso.contratos.size() == 2);
    auto ds = calc.ExecutarSQLTemp(texto, "Selecao", pl::Variant(), true, false, {});
    EXPECT_EQ(Coluna(*ds, "CODIGOFUNCCONTR"), caso.contratos);
  }
}

// While a group of the vacation provision in days runs, every cursor over
// CLCFOLHA reads the group's employees only, also a text without the
// employee filter (the table cursors); ending the group gives the run its
// id and its rows back, whichever groups came before.
TEST_P(CasosCarregarFases, GroupOfTheVacationProvisionInDaysIsTheOnlyEmployeesTheCursorsRead) {
  // No %1:s here: the restriction to the group can come from nothing but the rows stored under the
  // id that fills %0:d.
  const std::string semFiltro = "select TMP.CODIGOFUNCCONTR from CLCFOLHA TMP where TMP.IDCalculo = %0:d order by 1";
  const std::string todos = "select CODIGOFUNCCONTR from CLCFOLHA where IDCALCULO = :I order by 1";
  TmoxOCalculo& calc = Calculo(50, pl::EncodeDate(2023, 12, 1), {1, 2, 3});
  calc.Container().FCalculandoProvisao = true;
  // Taken before a group starts, because IdCalculo answers the negated id while one runs.
  const int id = calc.IdCalculo();
  struct TCaso {
    const char* grupo;
    std::vector<int> contratos;
  };
  // A group is a list of contract codes separated by semicolons. Contract 3 belongs to the first
  // group and to the last, so a row that a group used must be there again for a later one.
  const TCaso casos[] = {{"1;3", {1, 3}}, {"2", {2}}, {"3", {3}}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.grupo);
    calc.Container().FFuncs = caso.grupo;
    calc.IniciarGrupoProvisaoFeriasEmDias(caso.grupo);
    // The group's rows are stored under the run's id negated: for run 201 they have id -201. The
    // two sets can then be in CLCFOLHA together without mixing.
    EXPECT_EQ(calc.IdCalculo(), -id);
    EXPECT_EQ(Coluna(*calc.ExecutarSQLTemp(semFiltro, "Grupo", pl::Variant(), true, false, {}), "CODIGOFUNCCONTR"),
              caso.contratos);
    calc.EncerrarGrupoProvisaoFeriasEmDias();
    EXPECT_EQ(calc.IdCalculo(), id);
    // Read directly from the table: ending the group leaves the run's three rows as they were and
    // removes those under the negative id, so nothing of this group reaches the next.
    EXPECT_EQ(Coluna(*pl::ExecutarSQL(todos, pl::Variant(id)), "CODIGOFUNCCONTR"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(pl::ExecutarSQL(todos, pl::Variant(-id))->IsEmpty());
  }
  // Groups one after another without an end between them: the last one only.
  calc.IniciarGrupoProvisaoFeriasEmDias("1");
  // Starting a group replaces the rows of the one still open. If it added to them, the negative id
  // would hold contracts 1 and 2.
  calc.IniciarGrupoProvisaoFeriasEmDias("2");
  EXPECT_EQ(calc.IdCalculo(), -id);
  EXPECT_EQ(Coluna(*pl::ExecutarSQL(todos, pl::Variant(-id)), "CODIGOFUNCCONTR"), (std::vector<int>{2}));
  calc.EncerrarGrupoProvisaoFeriasEmDias();
  EXPECT_EQ(calc.IdCalculo(), id);
}

// Two companies of one run sharing a contract code whose rows fall on either
// side of a 500-row group boundary: every company-and-contract row of the run
// is read by exactly one group (none calculated twice, none left out).
TEST_P(CasosCarregarFases, GroupsOfTheVacationProvisionInDaysTakeEachCompanyContractOnce) {
  // Sorted by company and contract, since a contract code alone does not name an employee here:
  // code 500 exists in companies 1 and 2.
  const std::string texto =
      "select TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR from CLCFOLHA TMP where TMP.IDCalculo = %0:d order by 1, 2";
  TmoxOCalculo& calc = Calculo(50, pl::EncodeDate(2023, 12, 1), {});
  calc.Container().FCalculandoProvisao = true;
  const int id = calc.IdCalculo();
  // A multiset keeps repeated pairs, so an employee read by two groups makes the sizes differ. A
  // plain set would hide it.
  std::multiset<std::pair<int, int>> esperado;
  {
    // One transaction around the 502 inserts. The groups are selected after the commit, outside
    // this block.
    pl::TTransacao t;
    auto incluir = [&](int empresa, int contrato) {
      Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, :E, :F)",
          pl::VarArrayOf({id, empresa, contrato}));
      esperado.insert({empresa, contrato});
    };
    // In code order rows 1 to 500 are company 1's contracts 1 to 500, which fills a group by rows
    // alone; the two rows of company 2 come next.
    for (int f = 1; f <= 500; ++f) incluir(1, f);
    incluir(2, 500);  // row 501 in code order: the next group's first
    incluir(2, 501);
    t.Commit();
  }
  std::unique_ptr<std::vector<std::string>> grupos;
  calc.SelecionarGruposProvisaoFeriasEmDias(grupos);
  // The groups are handed back through the pointer, which the loop below dereferences, so a null
  // must stop the case here.
  ASSERT_NE(grupos, nullptr);
  std::multiset<std::pair<int, int>> lidos;
  for (const std::string& grupo : *grupos) {
    calc.Container().FFuncs = grupo;
    calc.IniciarGrupoProvisaoFeriasEmDias(grupo);
    auto ds = calc.ExecutarSQLTemp(texto, "Grupo", pl::Variant(), true, false, {});
    // Pairs from each group go into one collection; what matters is the total over the groups, not
    // which group read which pair.
    for (ds->First(); !ds->Eof(); ds->Next()) lidos.insert({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()});
    calc.EncerrarGrupoProvisaoFeriasEmDias();
  }
  EXPECT_EQ(lidos.size(), esperado.size());
  EXPECT_TRUE(lidos == esperado);
  // Groups are cut by contract code, so code 500 is not split: "1..500" takes company 1's 500
  // contracts and contract 500 of company 2, 501 rows, and "501" takes the last one. Together that
  // is the 502 expected. Consecutive codes are written as a range.
  EXPECT_EQ(*grupos, (std::vector<std::string>{"1..500", "501"}));
}

// While a group runs its own CLCFOLHA rows are its employees: the texts go
// without the employee list (one text for every group) and read the same
// contracts; once the group ends the run's rows take the list again.
TEST_P(CasosCarregarFases, GroupOfTheVacationProvisionInDaysLeavesTheEmployeeListOutOfTheTexts) {
  const std::string texto = "select TMP.CODIGOFUNCCONTR from CLCFOLHA TMP where TMP.IDCalculo = %0:d  %1:s order by 1";
  TmoxOCalculo& calc = Calculo(50, pl::EncodeDate(2023, 12, 1), {1, 2, 3});
  calc.Container().FCalculandoProvisao = true;
  struct TCaso {
    const char* grupo;
    std::vector<int> contratos;
  };
  const TCaso casos[] = {{"1;3", {1, 3}}, {"2", {2}}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.grupo);
    calc.Container().FFuncs = caso.grupo;
    // Before the group starts the employee list is still in the filter, because the run's own rows
    // hold the three contracts and need it.
    EXPECT_FALSE(calc.PegarFiltroFuncionarios().empty());
    calc.IniciarGrupoProvisaoFeriasEmDias(caso.grupo);
    // An empty filter makes the finished text the same for every group. The rows under the
    // negative id do the restricting, and adding the list would give each group a text of its own.
    EXPECT_EQ(calc.PegarFiltroFuncionarios(), "");
    EXPECT_EQ(Coluna(*calc.ExecutarSQLTemp(texto, "Grupo", pl::Variant(), true, false, {}), "CODIGOFUNCCONTR"),
              caso.contratos);
    calc.EncerrarGrupoProvisaoFeriasEmDias();
    // With the group ended the text runs over the run's three rows again, and the filter from
    // FFuncs is what brings the result back to the same contracts.
    EXPECT_EQ(Coluna(*calc.ExecutarSQLTemp(texto, "Run", pl::Variant(), true, false, {}), "CODIGOFUNCCONTR"),
              caso.contratos);
  }
}

// A register's cursor read while the groups run: once for the run's
// contracts, each group taking its own rows with the fields, order and index
// of its own reading. A text whose rows do not name their contract, a cursor
// of the calculation's own results and a text with values are read per
// group as before (values: one reading per different value).
TEST_P(CasosCarregarFases, GroupsOfTheVacationProvisionInDaysTakeTheRegisterRowsFromOneReadingOfTheRun) {
  TContratoTeste terceiro;
  // A third contract with its opening salary, so that the first group has two contracts that are
  // not neighbours and the shared reading must be split, not cut at one point.
  terceiro.Contrato = 3;
  terceiro.Salario = 2000.00;
  fab_.Contrato(terceiro);
  Salario(1, 5, 2, 3100.50);
  Salario(1, 9, 3, 3250.25);
  Salario(3, 7, 2, 2100.00);
  // Names company and contract in each row, which is what lets one reading over the run be shared
  // out among the groups.
  const std::string porContrato =
      "select TMP.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.SEQ, CAST(FS.VALORSAL AS NUMERIC(18,2)) "
      "AS VALORSAL from CLCFOLHA TMP join FUNCSALARIO FS on FS.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
      "FS.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR where TMP.IDCalculo = %0:d %1:s order by 2, 3";
  // The rows hold a salary kind and no contract, so it cannot be known from them which group they
  // belong to.
  const std::string semContrato =
      "select distinct FS.TIPOSALARIO from CLCFOLHA TMP join FUNCSALARIO FS on FS.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
      "and FS.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR where TMP.IDCalculo = %0:d %1:s order by 1";
  // The first text with its ordering cut off, a condition on SEQ added and the same ordering put
  // back.
  const std::string comValor = porContrato.substr(0, porContrato.find(" order by")) + " and FS.SEQ >= :SEQ order by 2, 3";
  TmoxOCalculo& calc = Calculo(50, pl::EncodeDate(2023, 12, 1), {1, 2, 3});
  calc.Container().FCalculandoProvisao = true;
  // Field names are written beside the values, so a cursor with the right values under other
  // fields, or in another field order, compares as different.
  auto linhas = [](pl::TnClientDataSet& ds) {
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      for (int i = 0; i < ds.FieldCount(); ++i)
        l += ds.Fields(i)->FieldName() + "=" + ds.Fields(i)->AsString() + ";";
      r.push_back(l);
    }
    return r;
  };
  struct TLido {
    std::vector<std::string> linhas;
    std::string indice;
  };
  // Takes the index along with the rows: a copy handed to a group must also be ordered as its own
  // reading would be. The cursor's name is a parameter because it decides whether the run's
  // reading is used.
  auto ler = [&](const std::string& texto, const std::string& cursor, const pl::Variant& valores = pl::Variant()) {
    auto ds = calc.ExecutarSQLTemp(texto, cursor, valores, true, false, {});
    return TLido{linhas(*ds), ds->GetIndexFieldNames()};
  };
  const std::vector<std::string> grupos = {"1;3", "2"};
  struct TProprias {
    TLido porContrato, semContrato, comValor;
  };
  // What each group gets when it reads for itself. It is collected before the shared reading
  // exists and before the later raise, and is the measure for everything below.
  std::vector<TProprias> proprias;
  for (const std::string& grupo : grupos) {
    calc.Container().FFuncs = grupo;
    calc.IniciarGrupoProvisaoFeriasEmDias(grupo);
    proprias.push_back({ler(porContrato, "FuncSalario"), ler(semContrato, "FuncSalario"),
                        ler(comValor, "FuncSalario", pl::Variant(2))});
    calc.EncerrarGrupoProvisaoFeriasEmDias();
  }
  // Five rows: the opening salary and two raises of contract 1, the opening salary and one raise
  // of contract 3. Checked so that the later comparisons are not between empty lists.
  ASSERT_EQ(proprias[0].porContrato.linhas.size(), 5u);
  EXPECT_FALSE(proprias[0].porContrato.indice.empty());
  {
    // The shared reading is in force while this object lives. The block limits it, so that its end
    // can be checked afterwards.
    TnLeituraGruposProvisao leitura(calc);
    for (size_t g = 0; g < grupos.size(); ++g) {
      SCOPED_TRACE(grupos[g]);
      calc.Container().FFuncs = grupos[g];
      calc.IniciarGrupoProvisaoFeriasEmDias(grupos[g]);
      const TLido lido = ler(porContrato, "FuncSalario");
      EXPECT_EQ(lido.linhas, proprias[g].porContrato.linhas);
      EXPECT_EQ(lido.indice, proprias[g].porContrato.indice);
      EXPECT_EQ(ler(semContrato, "FuncSalario").linhas, proprias[g].semContrato.linhas);
      // Group "2" expects no row here although the raise written meanwhile has SEQ 2: the reading
      // for the value 2 was made while the first group ran, before that raise.
      EXPECT_EQ(ler(comValor, "FuncSalario", pl::Variant(2)).linhas, proprias[g].comValor.linhas);
      // Another value needs another reading. With SEQ from 3 up there is one row, the second raise
      // of contract 1, so the first group gets 1 and the second gets 0.
      EXPECT_EQ(ler(comValor, "FuncSalario", pl::Variant(3)).linhas.size(), g == 0 ? 1u : 0u);
      if (g == 0) {
        // A raise of the second group's contract after the run's reading:
        // the register's cursor does not see it, a result's cursor does.
        Salario(2, 11, 2, 16.75, 5);
        EXPECT_EQ(ler(porContrato, "Grupo").linhas, proprias[0].porContrato.linhas);
      } else {
        // Two rows, the opening salary and the raise just written. Under the name "Grupo" the
        // group goes to the database, while the same text as "FuncSalario" gave the second group
        // its earlier rows above.
        EXPECT_EQ(ler(porContrato, "Grupo").linhas.size(), 2u);
      }
      calc.EncerrarGrupoProvisaoFeriasEmDias();
      // Out of a group the run reads its own rows (of the employee list).
      EXPECT_EQ(ler(porContrato, "FuncSalario").linhas.size(), g == 0 ? 5u : 2u);
    }
  }
  // Leaving the block unregisters the reading. If it stayed registered, later groups of this run
  // would be served from an object that is gone.
  EXPECT_EQ(TnLeituraGruposProvisao::Ativa(calc), nullptr);
}

// The discounted days of the vacation receipts, read for each employee of a
// provision group: every employee of the group sees the group's own rows,
// in its order and index, though the run reads them once.
TEST_P(CasosCarregarFases, EmployeesOfAVacationProvisionGroupSeeTheGroupsOwnDiscountedDays) {
  TContratoTeste terceiro;
  terceiro.Contrato = 3;
  terceiro.Salario = 2000.00;
  fab_.Contrato(terceiro);
  // Hides the fixture's helper of the same name: here the year is fixed at 2023 and the arguments
  // are month and day.
  auto D = [](int mes, int dia) { return pl::Variant::FromDate(pl::EncodeDate(2023, mes, dia)); };
  // A receipt for a vacation from the 1st to the 20th of the month, plus one row for each
  // discounted day. The days carry the receipt's own key, so they must be written with the same
  // two dates.
  auto recibo = [&](int contrato, int mes, std::vector<int> dias) {
    Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "DATAFINALFERIAS) VALUES (1, :F, :P, :I, 1, :T)",
        pl::VarArrayOf({contrato, D(1, 1), D(mes, 1), D(mes, 20)}));
    for (int dia : dias)
      Sql("INSERT INTO RECIBOFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATA) "
          "VALUES (1, :F, :P, :I, :D)",
          pl::VarArrayOf({contrato, D(1, 1), D(mes, 1), D(mes, dia)}));
  };
  // The days are given out of order, so a sorted result has to come from the cursor and not from
  // the order of insertion.
  recibo(1, 12, {9, 3});
  recibo(2, 12, {5});
  recibo(3, 12, {7, 2, 4});
  recibo(3, 6, {8});  // out of the period
  TmoxOCalculo& calc = Calculo(tncfFerias, pl::EncodeDate(2023, 12, 1), {1, 2, 3});
  TCalculoContainer& c = calc.Container();
  c.FCalculandoProvisao = true;
  c.FCodigoEmpresa = 1;
  auto linhas = [](pl::TnClientDataSet& ds) {
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      for (int i = 0; i < ds.FieldCount(); ++i) l += ds.Fields(i)->AsString() + ";";
      r.push_back(l);
    }
    return r;
  };
  // The main cursor and its clone are read separately, since both are set up anew for each
  // employee and either could be left with another employee's rows.
  struct TLido {
    std::vector<std::string> linhas, clone;
    std::string indice;
    bool operator==(const TLido&) const = default;
  };
  const std::vector<std::pair<std::string, std::vector<int>>> grupos = {{"1;3", {1, 3}}, {"2", {2}}};
  // Reads as the run does: start the group, go through its contracts, end it. The result has one
  // entry per contract, in group order: 1, 3, 2.
  auto lerGrupos = [&] {
    std::vector<TLido> r;
    for (const auto& [funcs, contratos] : grupos) {
      c.FFuncs = funcs;
      calc.IniciarGrupoProvisaoFeriasEmDias(funcs);
      for (int contrato : contratos) {
        // FFuncs is still the group's list while the current contract changes inside it, so what
        // the receipts' cursor holds can be compared between employees of one group.
        c.FCodigoFuncContr = contrato;
        calc.SQLReciboFerias();
        r.push_back({linhas(*c.curReciboFeriasDiasDescon), linhas(*c.ClonecurReciboFeriasDiasDescon),
                     c.curReciboFeriasDiasDescon->GetIndexFieldNames()});
      }
      calc.EncerrarGrupoProvisaoFeriasEmDias();
    }
    return r;
  };
  const std::vector<TLido> proprias = lerGrupos();
  ASSERT_EQ(proprias.size(), 3u);
  // Two days of contract 1 and three of contract 3; the day in June is left out. Each employee
  // sees the group's five rows and not just his own, which is why entries 0 and 1 must be equal.
  EXPECT_EQ(proprias[0].linhas.size(), 5u);
  EXPECT_EQ(proprias[0], proprias[1]);
  EXPECT_EQ(proprias[2].linhas.size(), 1u);
  std::vector<TLido> doRun;
  {
    // The reading must be alive for the whole of the second pass: it is read at the first group
    // and used by the second.
    TnLeituraGruposProvisao leitura(calc);
    doRun = lerGrupos();
  }
  EXPECT_EQ(doRun, proprias);
}

// The run's text of a group's one: the group's id where IDCALCULO is compared
// with it, anywhere else the group's own text.
TEST_P(CasosCarregarFases, RunsTextOfAGroupsCursorReplacesOnlyTheComparedGroupId) {
  struct TCaso {
    const char* texto;
    const char* esperado;
  };
  // An empty expectation means that there is no run's text for this one. Replacement needs each
  // occurrence of the group's id to stand in a comparison of IDCALCULO by "="; one occurrence
  // elsewhere, as in the fifth row, rejects the whole text. Case and spacing are kept, and a
  // subquery's comparison is replaced too.
  const TCaso casos[] = {
      {"select 1 from CLCFOLHA TMP where TMP.IDCalculo = -7 order by 1",
       "select 1 from CLCFOLHA TMP where TMP.IDCalculo = 7 order by 1"},
      {"where TMP.IDCALCULO=-7 and exists (select 1 from CLCFOLHA T2 where T2.idcalculo  =  -7)",
       "where TMP.IDCALCULO=7 and exists (select 1 from CLCFOLHA T2 where T2.idcalculo  =  7)"},
      {"where TMP.IDCALCULO = -70", ""},                  // another id
      {"where TMP.IDCALCULO = -7 and X.VALOR = -7", ""},  // the id compared with another column
      {"where TMP.IDCALCULO in (-7)", ""},
      {"select 1 from CLCFOLHA", ""},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    // The group's id is the run's id negated, so -7 belongs to run 7.
    EXPECT_EQ(TnLeituraGruposProvisao::TextoDoRun(caso.texto, -7, 7), caso.esperado);
  }
  // With 0 as the group's id there is nothing to replace either, and the answer is again the empty
  // text.
  EXPECT_EQ(TnLeituraGruposProvisao::TextoDoRun("where TMP.IDCALCULO = -7", 0, 7), "");
}

// The rows of a cursor that name no contract, as the groups of a provision
// run see them: the schedules' days and hours and the branches of the
// group's own contracts, from one reading of the run; the unions' agreements
// a copy of one reading. Each group sees what its own reading gives.
// A cursor's index and rows, as text.
inline std::string LinhasDoCursorDoGrupo(pl::TnClientDataSet& ds) {
  // Begins with the index, then puts each row on a line of its own. Callers count the line ends to
  // get the number of rows, and an empty cursor still yields its index for comparison.
  std::string r = ds.GetIndexFieldNames() + "|";
  for (ds.First(); !ds.Eof(); ds.Next()) {
    // A null is written as "<nulo>", so that it does not compare equal to an empty text.
    for (int i = 0; i < ds.FieldCount(); ++i)
      r += ds.Fields(i)->FieldName() + "=" + (ds.Fields(i)->IsNull() ? "<nulo>" : ds.Fields(i)->AsString()) + ";";
    r += "\n";
  }
  return r;
}

// A cursor whose group rows are among the run's rows, read while the groups
// run: the run's text is read once; without rows there, each group takes an
// empty cursor of its own reading's fields and index without going to the
// database; with rows, each group reads its own.
TEST_P(CasosCarregarFases, GroupsOfTheVacationProvisionInDaysTakeAnEmptyCursorWhenTheRunHasNoRows) {
  TContratoTeste terceiro;
  terceiro.Contrato = 3;
  terceiro.Salario = 2000.00;
  fab_.Contrato(terceiro);
  Salario(1, 5, 2, 3100.50);
  Salario(3, 7, 2, 3400.00);
  Salario(2, 4, 2, 1500.00);
  const std::string texto =
      "select TMP.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.SEQ, CAST(FS.VALORSAL AS NUMERIC(18,2)) "
      "AS VALORSAL from CLCFOLHA TMP join FUNCSALARIO FS on FS.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
      "FS.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR where TMP.IDCalculo = %0:d %1:s and FS.VALORSAL > :V "
      "order by 2, 3, 4";
  // The name picks the cursor's treatment, not the text: the salary query below is run under a
  // name from the list of cursors whose group rows are among the run's.
  const std::string contido = "curImpCalcChaveDebGPS";
  // If the name left that list the comparisons could still pass, with each group reading for
  // itself, and the case would prove nothing.
  ASSERT_TRUE(TnLeituraGruposProvisao::CursorContidoNoRun(contido));
  TmoxOCalculo& calc = Calculo(50, pl::EncodeDate(2023, 12, 1), {1, 2, 3});
  calc.Container().FCalculandoProvisao = true;
  // Layout, index and rows.
  auto ler = [&](const std::string& cursor, double acima) {
    // The value goes to :V, so a run's reading belongs to one text and one value; a different
    // limit needs a reading of its own.
    auto ds = calc.ExecutarSQLTemp(texto, cursor, pl::VarArrayOf({acima}), true, false, {});
    std::string r;
    // The field definitions come first. For a cursor without rows they and the index are all there
    // is to compare, and the empty cursor made for a group must match in both.
    for (const pl::TFieldDef& def : ds->FieldDefs())
      r += def.Name + ":" + std::to_string(static_cast<int>(def.DataType)) + ":" + std::to_string(def.Size) + ";";
    return r + LinhasDoCursorDoGrupo(*ds);
  };
  const std::vector<std::string> grupos = {"1;3", "2"};
  struct TCaso {
    double acima;
    std::vector<size_t> linhas;  // of each group
  };
  // Above 5000 the run has no row. Above 3000 there are 3100.50 of contract 1 and 3400.00 of
  // contract 3, both of the first group, so the run has rows while group "2" has none. Above 1000
  // the first group has four and the second just the raise of 1500.00.
  const TCaso casos[] = {{5000.00, {0, 0}}, {3000.00, {2, 0}}, {1000.00, {4, 1}}};
  auto lerGrupos = [&](const std::string& cursor, double acima) {
    std::vector<std::string> r;
    for (const std::string& grupo : grupos) {
      calc.Container().FFuncs = grupo;
      calc.IniciarGrupoProvisaoFeriasEmDias(grupo);
      r.push_back(ler(cursor, acima));
      calc.EncerrarGrupoProvisaoFeriasEmDias();
    }
    return r;
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.acima);
    // Read without the shared reading; the object made further down lives to the end of this turn,
    // so the next limit again begins with groups that read for themselves.
    const std::vector<std::string> proprias = lerGrupos(contido, caso.acima);
    for (size_t g = 0; g < grupos.size(); ++g)
      EXPECT_EQ(static_cast<size_t>(std::count(proprias[g].begin(), proprias[g].end(), '\n')), caso.linhas[g]);
    TnLeituraGruposProvisao leitura(calc);
    EXPECT_EQ(lerGrupos(contido, caso.acima), proprias);
  }
  // The run reads no row above 5,000: a row written after its reading (the
  // run writes none of these tables) is not seen by the second group,
  // whose own reading would find it, as a cursor outside the list does.
  TnLeituraGruposProvisao leitura(calc);
  std::vector<size_t> contidas, outras;
  for (const std::string& grupo : grupos) {
    calc.Container().FFuncs = grupo;
    calc.IniciarGrupoProvisaoFeriasEmDias(grupo);
    // The same text and value under two names, one of the list and one outside it, so any
    // difference comes from how the cursor is treated.
    const std::string a = ler(contido, 5000.00), b = ler("Grupo", 5000.00);
    contidas.push_back(static_cast<size_t>(std::count(a.begin(), a.end(), '\n')));
    outras.push_back(static_cast<size_t>(std::count(b.begin(), b.end(), '\n')));
    calc.EncerrarGrupoProvisaoFeriasEmDias();
    // Written between the groups: the first group has had its reading, the second has yet to ask.
    // The amount of 6000.00 is over the limit, so a new reading would find it.
    if (grupo == grupos.front()) Salario(2, 9, 3, 6000.00);
  }
  EXPECT_EQ(contidas, (std::vector<size_t>{0, 0}));
  // The cursor outside the list finds the new row in the second group; that shows the row would
  // have been visible and gives the zero on the line above its meaning.
  EXPECT_EQ(outras, (std::vector<size_t>{0, 1}));
}

TEST_P(CasosCarregarFases, GroupsOfTheVacationProvisionInDaysTakeTheSchedulesOfTheirOwnContracts) {
  TContratoTeste terceiro;
  terceiro.Contrato = 3;
  terceiro.Salario = 2000.00;
  fab_.Contrato(terceiro);
  // The schedules and their hours must exist before the contracts' history can refer to them.
  fab_.HorariosEEscalas();
  // Contract 1: schedule 3, then 1. Contract 2: schedule 2. Contract 3:
  // schedule 4, and 1 from within the weeks of December's period.
  const struct {
    int contrato;
    pl::Variant inicio;
    int escala;
  } historico[] = {{1, D(2023, 1, 1), 3}, {1, D(2023, 6, 1), 1}, {2, D(2023, 2, 1), 2},
                   {3, D(2023, 2, 1), 4}, {3, D(2023, 12, 13), 1}};
  for (const auto& h : historico)
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, :F, :D, :E)",
        pl::VarArrayOf({h.contrato, h.inicio, h.escala}));
  // Expected hour codes for the first group and for the second. Both kinds expect the same codes,
  // so a termination's longer texts must bring no extra rows.
  struct TCaso {
    int tipo;  // 60: a termination, whose texts join a second branch
    std::vector<int> horarios1, horarios2;
  };
  const TCaso casos[] = {{50, {1, 1, 2, 4}, {2}}, {60, {1, 1, 2, 4}, {2}}};
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2023, 12, 1), {1, 2, 3});
    TCalculoContainer& c = calc.Container();
    c.FCalculandoProvisao = true;
    // The schedule loader is given the run, its container and this object, so it is tied to the
    // run before use and must live as long as the loaders below use it.
    TnMoxCalculoDB db;
    db.FCalculo = &calc;
    const std::vector<std::string> grupos = {"1;3", "2"};
    // The callback runs after a group has ended and before the next one starts. It lets the same
    // loop be used for the plain pass and for one in which the data changes in between.
    auto lerGrupos = [&](const std::function<void(size_t)>& aposGrupo) {
      std::vector<std::string> r;
      for (size_t g = 0; g < grupos.size(); ++g) {
        c.FFuncs = grupos[g];
        calc.IniciarGrupoProvisaoFeriasEmDias(grupos[g]);
        TFactoryCarregarCursor::New<TnMoxEscala>()
            ->AddIDCalculo(calc.FIDCalculo)
            ->AddContainer(&c)
            ->AddCalculo(&calc)
            ->AddCalculoDB(&db)
            ->CarregarDados();
        calc.CarregarCursorHorario();
        // The schedules' days and their hours make one text per group, so a difference in either
        // cursor fails the comparison.
        r.push_back(LinhasDoCursorDoGrupo(*c.FcurEscala) + LinhasDoCursorDoGrupo(*c.FcurHorario));
        // Checked in both passes: group "2" must get hour 2 alone and the first group none of the
        // codes it has no contract for. Repeated codes count, since the list is compared as a
        // whole.
        EXPECT_EQ(Coluna(*c.FcurHorario, "CODIGOHORARIO"), g == 0 ? caso.horarios1 : caso.horarios2);
        calc.EncerrarGrupoProvisaoFeriasEmDias();
        aposGrupo(g);
      }
      return r;
    };
    const std::vector<std::string> proprias = lerGrupos([](size_t) {});
    std::vector<std::string> doRun;
    {
      TnLeituraGruposProvisao leitura(calc);
      // A new interval of hour 2 after the first group: the run read the
      // hours before it.
      doRun = lerGrupos([](size_t g) {
        // The change touches hour 2, the one the second group uses. A reading made for that group
        // would show a second interval and differ from the first pass.
        if (g == 0)
          Sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA) VALUES (2, 2, '13:00:00', "
              "'17:00:00')");
      });
    }
    EXPECT_EQ(doRun, proprias);
    // Takes the interval out again, so that the termination's plain pass starts from the same
    // hours as this kind did.
    Sql("DELETE FROM HORARIODETALHE WHERE CODIGOHORARIO = 2 AND SEQ = 2");
  }
}

// The dependants of a provision group's contracts, from one reading of the
// run: each group sees its own reading's rows (the certificate, birth and
// write-off conditions applied), in its order and index.
TEST_P(CasosCarregarFases, GroupsOfTheVacationProvisionInDaysTakeTheDependantsOfTheirOwnContracts) {
  TContratoTeste terceiro;
  terceiro.Contrato = 3;
  fab_.Contrato(terceiro);
  // Written out of contract and dependant order, so the order in the cursor has to be its own. One
  // is born after the period and one is written off before it, and neither may appear.
  const struct {
    int contrato, dependente;
    pl::Variant nascimento, baixa;
  } dependentes[] = {{3, 2, D(2015, 4, 2), pl::Variant::Null()}, {1, 1, D(2010, 1, 5), pl::Variant::Null()},
                     {3, 1, D(2012, 8, 9), pl::Variant::Null()}, {2, 1, D(2024, 2, 1), pl::Variant::Null()},
                     {1, 2, D(2008, 3, 3), D(2023, 6, 30)}, {2, 2, D(2011, 7, 7), pl::Variant::Null()}};
  // The name is built from both codes, as "DEP 32" for dependant 2 of contract 3, so a row in the
  // wrong group can be recognised in the failure text.
  for (const auto& d : dependentes)
    Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
        "ENTREGACERT, DATABAIXA) VALUES (1, :F, :D, :N, :A, 1, :C, :B)",
        pl::VarArrayOf({d.contrato, d.dependente, "DEP " + std::to_string(d.contrato * 10 + d.dependente),
                        d.nascimento, D(2023, 1, 10), d.baixa}));
  TmoxOCalculo& calc = Calculo(50, pl::EncodeDate(2023, 12, 1), {1, 2, 3});
  TCalculoContainer& c = calc.Container();
  c.FCalculandoProvisao = true;
  // Handed to the loader along with the run; declared outside the loop because both passes use it.
  TnMoxCalculoDB db;
  db.FCalculo = &calc;
  const std::vector<std::string> grupos = {"1;3", "2"};
  // Called once without the shared reading and once with it. The loader is made anew for each
  // group, so nothing is carried over in the loader itself.
  auto lerGrupos = [&] {
    std::vector<std::string> r;
    for (const std::string& grupo : grupos) {
      c.FFuncs = grupo;
      calc.IniciarGrupoProvisaoFeriasEmDias(grupo);
      TFactoryCarregarCursor::New<TnMoxDependente>()
          ->AddIDCalculo(calc.FIDCalculo)
          ->AddContainer(&c)
          ->AddCalculo(&calc)
          ->AddCalculoDB(&db)
          ->CarregarDados();
      r.push_back(LinhasDoCursorDoGrupo(*c.FcurDependente));
      calc.EncerrarGrupoProvisaoFeriasEmDias();
    }
    return r;
  };
  const std::vector<std::string> proprias = lerGrupos();
  ASSERT_EQ(proprias.size(), 2u);
  // Dependant 2 of contract 1 is missing from the three because he was written off on 30 June
  // 2023, before the period.
  EXPECT_EQ(std::count(proprias[0].begin(), proprias[0].end(), '\n'), 3);  // 1/1, 3/1, 3/2
  EXPECT_EQ(std::count(proprias[1].begin(), proprias[1].end(), '\n'), 1);  // 2/2: 2/1 born after the period
  std::vector<std::string> doRun;
  {
    TnLeituraGruposProvisao leitura(calc);
    doRun = lerGrupos();
  }
  // Equality covers index, field names, order and nulls, so rows of the run that belong to the
  // other group, or come in another order, would fail here.
  EXPECT_EQ(doRun, proprias);
}

TEST_P(CasosCarregarFases, GroupsOfTheVacationProvisionInDaysCheckTheBranchesOfTheirOwnContracts) {
  // Contract 3 works at branch 2, which has no configuration; contract 2
  // at branch 3, which has one.
  Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 2, 'F2', 1, "
      "'11222333000282')");
  Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 3, 'F3', 1, "
      "'11222333000363')");
  // Branch 3 is configured and branch 2 is not; that difference alone separates the groups that
  // fail from those that pass.
  Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS) VALUES (1, 3, 1)");
  TContratoTeste terceiro;
  terceiro.Contrato = 3;
  terceiro.Estab = 2;
  fab_.Contrato(terceiro);
  Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF) "
      "VALUES (1, 2, :D, 3, '01', 1)",
      D(2023, 3, 1));
  TmoxOCalculo& calc = Calculo(50, pl::EncodeDate(2023, 12, 1), {1, 2, 3});
  TCalculoContainer& c = calc.Container();
  c.FCalculandoProvisao = true;
  // The configuration cursor is filled directly, without the loader: the check compares the
  // contracts' branches with the rows found here.
  c.FcurCfgEstabMox = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESTAB FROM CFGESTABMOX ORDER BY 1, 2");
  // What a check leaves behind: the error, the company and branch of each warning, and where the
  // configuration cursor stands. Code that runs next can depend on the position, so the shared
  // reading must leave the same one.
  struct TVerificado {
    std::string erro;
    std::vector<std::pair<int, int>> avisos;
    int posicao = 0;  // the configuration's row the check leaves current
    bool operator==(const TVerificado&) const = default;
  };
  // The third group joins one contract from each of the others. Both have a configured branch, so
  // it must pass although the first group, which also has contract 1, fails.
  const std::vector<std::string> grupos = {"1;3", "2", "1;2"};
  auto verificarGrupos = [&] {
    std::vector<TVerificado> r;
    for (const std::string& grupo : grupos) {
      c.FFuncs = grupo;
      calc.IniciarGrupoProvisaoFeriasEmDias(grupo);
      // Warnings and position are reset for each group; otherwise those of the failed first group
      // would be counted in the next.
      c.FGerenteAviso->LimparTodosOsAvisos();
      c.FcurCfgEstabMox->First();
      TVerificado v;
      v.erro = MensagemDe([&] { calc.VerificarCfgEstabMox(); });
      for (const auto& g : c.FGerenteAviso->Grupos())
        for (const auto& item : g.Itens) v.avisos.emplace_back(item.Empresa, item.Estab);
      v.posicao = c.FcurCfgEstabMox->RecNo();
      r.push_back(v);
      calc.EncerrarGrupoProvisaoFeriasEmDias();
    }
    return r;
  };
  const std::vector<TVerificado> proprias = verificarGrupos();
  ASSERT_EQ(proprias.size(), 3u);
  EXPECT_EQ(proprias[0].erro, "Inconsistência nas Configurações da Filial. Verifique");
  // The warning names branch 2 of company 1, where contract 3 works. Contract 1 adds none.
  EXPECT_EQ(proprias[0].avisos, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(proprias[1].erro, "");
  EXPECT_EQ(proprias[2].erro, "");
  EXPECT_TRUE(proprias[2].avisos.empty());
  std::vector<TVerificado> doRun;
  {
    TnLeituraGruposProvisao leitura(calc);
    doRun = verificarGrupos();
  }
  EXPECT_EQ(doRun, proprias);
}

TEST_P(CasosCarregarFases, GroupsOfTheVacationProvisionInDaysTakeACopyOfTheUnionsAgreements) {
  // Union 41 goes to contract 1 and union 42 to contract 2, by taking 40 from the code, so each of
  // the two groups below has a union of its own.
  for (int sindicato : {41, 42}) {
    Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (:S, :N)",
        pl::VarArrayOf({sindicato, "SINDICATO " + std::to_string(sindicato)}));
    Sql("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAINICIAL, DATAEFEITO) VALUES (:S, :I, :I)",
        pl::VarArrayOf({sindicato, D(2023, 5, 1)}));
    Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, :F, :D, :S)",
        pl::VarArrayOf({sindicato - 40, D(2023, 1, 1), sindicato}));
  }
  TmoxOCalculo& calc = Calculo(50, pl::EncodeDate(2023, 12, 1), {1, 2});
  TCalculoContainer& c = calc.Container();
  c.FCalculandoProvisao = true;
  calc.CarregarCurSindicatoConvencoes();
  // The text is taken before any group runs and holds the agreements of both unions.
  const std::string proprias = LinhasDoCursorDoGrupo(*c.FcurSindicatoConvencoes);
  ASSERT_EQ(c.FcurSindicatoConvencoes->RecordCount(), 2);
  TnLeituraGruposProvisao leitura(calc);
  for (const std::string grupo : {"1", "2"}) {
    SCOPED_TRACE(grupo);
    c.FFuncs = grupo;
    calc.IniciarGrupoProvisaoFeriasEmDias(grupo);
    calc.CarregarCurSindicatoConvencoes();
    // Each group gets both agreements, not just that of its own contract's union: this cursor is
    // copied whole and not divided.
    EXPECT_EQ(LinhasDoCursorDoGrupo(*c.FcurSindicatoConvencoes), proprias);
    // A group's change to its rows stays in its copy.
    pl::TnClientDataSet& ds = *c.FcurSindicatoConvencoes;
    // The change is made in the first group. If the cursor were the shared reading itself, the
    // second group would find "ALTERADO" in its first row and fail the comparison.
    ds.First();
    ds.Edit();
    ds.FieldByName("NOMESIND")->SetAsString("ALTERADO");
    ds.Post();
    calc.EncerrarGrupoProvisaoFeriasEmDias();
  }
}

TEST_P(CasosCarregarFases, LastMonthlyPeriodGetsAVirtualPeriodOfTheNextMonth) {
  // Gives the month a second period after the payroll, so the next sequence number must count from
  // the advance's 4 and not from the payroll's 3.
  fab_.Periodo({1, 2, 8, pl::EncodeDate(2024, 1, 1), 0, 4});  // salary advance after the payroll
  Sql("UPDATE PERIODOCALCULO SET COMPET = :C, DATAINICIALFOLHA = :I, DATAFINALFOLHA = :F, SEQ = 3 "
      "WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1",
      pl::VarArrayOf({D(2024, 1, 1), D(2024, 1, 1), D(2024, 1, 31)}));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 1, 1));
  // The next period's cursor and then the periods' cursor are loaded before the virtual period is
  // made; the new row appears in the second of them.
  calc.CarregarCursorProxPeriodoCalculo();
  calc.CarregarCursorPeriodoCalculo();
  calc.VirtualizarPeriodoCalculoParaMedias();
  pl::TnClientDataSet& p = *calc.Container().FcurPeriodoCalculo;
  // The two recorded periods and the virtual one, which takes the next free code, 3.
  ASSERT_EQ(p.RecordCount(), 3);
  ASSERT_TRUE(p.Locate("CODIGOEMPRESA;CODIGOPERCALCULO", pl::VarArrayOf({1, 3})));
  // The virtual period is of the monthly kind, for February 2024. Its last day is the 29th, since
  // 2024 is a leap year, and its sequence is 5, one above the advance's.
  EXPECT_EQ(p.Fields(2)->AsInteger(), 1);
  EXPECT_EQ(p.Fields(3)->AsDateTime(), pl::EncodeDate(2024, 2, 1));
  EXPECT_EQ(p.Fields(4)->AsDateTime(), pl::EncodeDate(2024, 2, 1));
  EXPECT_EQ(p.Fields(5)->AsDateTime(), pl::EncodeDate(2024, 2, 29));
  EXPECT_TRUE(p.Fields(6)->IsNull());
  EXPECT_EQ(p.Fields(11)->AsInteger(), 5);
  // A filter left on would hide periods from whoever reads this cursor next.
  EXPECT_FALSE(p.Filtered());
}

TEST_P(CasosCarregarFases, ThirteenthSalaryWarnsOfContractsLeftOutByATermination) {
  // Dismissed within the month calculated and not in the run's CLCFOLHA, which holds contracts 1
  // and 2. The warning is about contracts like this one.
  TContratoTeste demitido;
  demitido.Contrato = 3;
  demitido.DataDem = pl::EncodeDate(2023, 12, 10);
  fab_.Contrato(demitido);
  struct TCaso {
    int tipo;
    bool aviso;
  };
  // Kinds 21 and 23 must warn; the monthly payroll over the same data must not.
  for (const TCaso& caso : {TCaso{21, true}, TCaso{23, true}, TCaso{1, false}}) {
    SCOPED_TRACE(caso.tipo);
    pl::TnAviso avisos;
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2023, 12, 1));
    // The container takes a plain pointer to a local of this turn, so its warnings begin empty for
    // each kind.
    calc.Container().FGerenteAviso = &avisos;
    calc.VerificarCalculoRescisao13Salario();
    const std::string texto = avisos.ParaTexto();
    EXPECT_EQ(texto.find("Funcionários Não Calculados por existir Rescisão na Mesma Competência, VERIFIQUE") !=
                  std::string::npos,
              caso.aviso)
        << texto;
    EXPECT_EQ(texto.find("Funcionário 3") != std::string::npos, caso.aviso) << texto;
    // The run outlives this turn of the loop while the warnings do not, so the pointer is taken
    // back before they are destroyed.
    calc.Container().FGerenteAviso = nullptr;
  }
}

// ---- Recorded data read after clearing --------------------------------------------------------

TEST_P(CasosCarregarFases, TerminationCursorsOnlyWithARecordedTermination) {
  Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC) VALUES (1, 'Sem justa causa', '1')");
  TmoxOCalculo& sem = Calculo(1, pl::EncodeDate(2023, 12, 1));
  sem.CarregarSQLAposLimparCalculo();
  // Without a recorded termination the event cursor is opened and empty, and the two that depend
  // on it stay null. Code that uses those must test the pointer and not just for rows.
  EXPECT_TRUE(sem.Container().curRescisaoEvento && sem.Container().curRescisaoEvento->IsEmpty());
  EXPECT_EQ(sem.Container().FcurRescisaoRateio, nullptr);
  EXPECT_EQ(sem.Container().FcurRescisaoEventoProf, nullptr);

  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
      "CODIGOCAUSA) VALUES (1, 1, 1, :R, :P, 5, 1)",
      pl::VarArrayOf({D(2023, 12, 10), D(2023, 12, 15)}));
  // The event and its apportionment share the termination's key, and both are needed: the
  // dependent cursors are opened because the event cursor has a row.
  Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
      "VALUES (1, 1, 1, 1, 1500)");
  Sql("INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
      "CODIGOCENTROCUSTO, VALOREVENTO) VALUES (1, 1, 1, 1, 1, 10, 1500)");
  // From here the first run is gone and its reference must not be used.
  TmoxOCalculo& com = Calculo(6, pl::EncodeDate(2023, 12, 1));
  com.CarregarSQLAposLimparCalculo();
  TCalculoContainer& c = com.Container();
  ASSERT_EQ(c.curRescisaoEvento->RecordCount(), 1);
  EXPECT_EQ(c.curRescisaoEvento->FieldCount(), 19);
  ASSERT_TRUE(c.FcurRescisaoRateio && c.FcurRescisaoEventoProf);
  EXPECT_EQ(Coluna(*c.FcurRescisaoRateio, "CODIGOCENTROCUSTO"), (std::vector<int>{10}));
  // The complementary termination positions it by company first.
  EXPECT_EQ(c.FcurRescisaoRateio->FindField("CODIGOEMPRESA"), c.FcurRescisaoRateio->Fields(0));
  // The company is the first field and has its value in the row, as the positioning by company
  // requires.
  EXPECT_EQ(Coluna(*c.FcurRescisaoRateio, "CODIGOEMPRESA"), (std::vector<int>{1}));
  // FGTS through the termination guide: agreement kinds, termination type 5,
  // a termination integration, never "98.01.06".
  c.curRescisaoEvento->First();
  // Three calls over the same current row, with one thing changed at a time: the structure code in
  // the second and the kind of integration in the third. Either change is enough to turn the
  // answer to false.
  EXPECT_TRUE(com.FGTSEhRecolhidoNaGRRF("98.01.01", tiRescisao));
  EXPECT_FALSE(com.FGTSEhRecolhidoNaGRRF("98.01.06", tiRescisao));
  EXPECT_FALSE(com.FGTSEhRecolhidoNaGRRF("98.01.01", tiFerias));
}

TEST_P(CasosCarregarFases, ComplementaryTerminationReadsTheTaxesOfTheTerminationOnlyWhenPaidInAnotherMonth) {
  Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC) VALUES (1, 'Sem justa causa', '1')");
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
      "CODIGOCAUSA) VALUES (1, 1, 1, :R, :P, 1, 1)",
      pl::VarArrayOf({D(2023, 12, 10), D(2023, 12, 15)}));
  Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
      "VALUES (1, 1, 1, 1, 1500)");
  // The termination is recorded as period 7, paid on 15 December 2023. That date is what the
  // payment date of the complementary runs is measured against.
  fab_.Periodo({1, 7, 60, pl::EncodeDate(2023, 12, 1), pl::EncodeDate(2023, 12, 15), 2});
  Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, BASEINSSFUNC) "
      "VALUES (1, 7, 1, 1, 1500)");

  TmoxOCalculo& mesmoMes = Calculo(61, pl::EncodeDate(2023, 12, 1), {1});
  // Still in December, like the first payment, so no tax cursor is opened. Left at the fixture's
  // default, the date would be 5 January 2024 and fall in another month.
  mesmoMes.Container().FDataPgto = pl::EncodeDate(2023, 12, 28);
  mesmoMes.CarregarSQLAposLimparCalculo();
  EXPECT_EQ(mesmoMes.Container().FcurImpostoCalculoRescCompl, nullptr);

  TmoxOCalculo& outroMes = Calculo(61, pl::EncodeDate(2023, 12, 1), {1});
  TCalculoContainer& c = outroMes.Container();
  // Paid in January, a month after the termination's, so the taxes recorded with the termination
  // are read.
  c.FDataPgto = pl::EncodeDate(2024, 1, 10);
  c.FFuncs = "1";
  outroMes.CarregarSQLAposLimparCalculo();
  ASSERT_NE(c.FcurImpostoCalculoRescCompl, nullptr);
  EXPECT_EQ(Coluna(*c.FcurImpostoCalculoRescCompl, "CODIGOPERCALCULO"), (std::vector<int>{7}));
  // Loaded again: the same cursor, run with the new values.
  const pl::TnClientDataSet* antes = c.FcurImpostoCalculoRescCompl.get();
  Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, BASEINSSFUNC) "
      "VALUES (1, 7, 1, 2, 100)");
  outroMes.CarregarSQLAposLimparCalculo();
  // The same object proves that the cursor was kept, and the second tax row proves that it was run
  // again instead of being left with its old rows.
  EXPECT_EQ(c.FcurImpostoCalculoRescCompl.get(), antes);
  EXPECT_EQ(c.FcurImpostoCalculoRescCompl->RecordCount(), 2);

  // A selection of several companies is no number.
  TmoxOCalculo& varias = Calculo(61, pl::EncodeDate(2023, 12, 1), {1});
  // Payment in another month is needed here too: otherwise the tax reading, where the company is
  // turned into a number, would not be reached.
  varias.Container().FDataPgto = pl::EncodeDate(2024, 1, 10);
  varias.Container().FEmpresas = "1,2";
  EXPECT_EQ(MensagemDe([&] { varias.CarregarSQLAposLimparCalculo(); }), "'1,2' não é um valor inteiro válido");
}

TEST_P(CasosCarregarFases, IntermittentApportionmentOnlyWithIntermittentEvents) {
  TmoxOCalculo& sem = Calculo(1, pl::EncodeDate(2023, 12, 1));
  sem.CarregarSQLAposLimparCalculo();
  // The apportionment cursor stays null without intermittent events, while the teachers' one is
  // opened either way.
  EXPECT_EQ(sem.Container().FcurIntermitenteRateio, nullptr);
  ASSERT_NE(sem.Container().FcurIntermitenteEventoProf, nullptr);

  // The receipt belongs to December 2023 but is paid on 3 January 2024, so the accumulated cursor
  // has to find it by payment date.
  Sql("INSERT INTO RECIBOINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
      "SEQRECIBOINTERMITENTE, CODIGOTIPOCALC, DATAPGTO) VALUES (1, 1, 4, :C, 1, 40, :P)",
      pl::VarArrayOf({D(2023, 12, 1), D(2024, 1, 3)}));
  Sql("INSERT INTO INTERMITENTEEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
      "SEQRECIBOINTERMITENTE, CODIGOEVENTO, VALOREVENTO) VALUES (1, 1, 4, :C, 1, 1, 700)",
      D(2023, 12, 1));
  TmoxOCalculo& com = Calculo(1, pl::EncodeDate(2023, 12, 1));
  com.CarregarSQLAposLimparCalculo();
  TCalculoContainer& c = com.Container();
  ASSERT_NE(c.FcurIntermitenteRateio, nullptr);
  // Open and empty: there is an event, so the cursor is opened, but no apportionment was recorded
  // for it.
  EXPECT_TRUE(c.FcurIntermitenteRateio->IsEmpty());
  ASSERT_EQ(c.FcurIntermitenteEvento->RecordCount(), 1);
  // The map is a global object that reads the current row of the cursor it is bound to, so these
  // values are those of the run made last.
  EXPECT_DOUBLE_EQ(MapIntermitenteEvento->ValorEvento->AsFloat(), 700);
  EXPECT_EQ(MapIntermitenteEvento->CodigoConvocacao->AsInteger(), 4);
  // The run pays on 5 January 2024, so a receipt paid on the 3rd is in the same year and within
  // the month's end.
  ASSERT_EQ(c.FcurIntermitenteEventoAcum->RecordCount(), 1);
  // Paid in the year of the run's payment date, up to the end of its month.
  EXPECT_EQ(MapIntermitenteEventoACum->DataPgto->AsDateTime(), pl::EncodeDate(2024, 1, 3));
  // One map class, one map object per cursor.
  EXPECT_NE(MapIntermitenteEvento, MapIntermitenteEventoACum);
}

TEST_P(CasosCarregarFases, VacationEventsOfATerminationReceiptReadOnlyFirstReceipts) {
  // Two receipts of the same vacation, the first paid before it starts on 4 December and the
  // second on the 20th, while it runs. Their amounts, 1000 and 2000, tell them apart.
  for (int seq : {1, 2}) {
    Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "DATAFINALFERIAS, DATAPGTO, TIPORECIBO) VALUES (1, 1, :A, :I, :S, :F, :P, 1)",
        pl::VarArrayOf({D(2023, 1, 1), D(2023, 12, 4), seq, D(2023, 12, 23),
                        seq == 1 ? D(2023, 12, 1) : D(2023, 12, 20)}));
    Sql("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "CODIGOEVENTO, VALOREVENTO) VALUES (1, 1, :A, :I, :S, 1, :V)",
        pl::VarArrayOf({D(2023, 1, 1), D(2023, 12, 4), seq, 1000.0 * seq}));
  }
  struct TCaso {
    bool reciboRescisao;
    std::vector<int> recibos;
  };
  // Without the flag the second receipt comes first: its start is moved to 1 December, the first
  // day of its payment month, and so sorts before the 4th. With the flag on it is left out.
  for (const TCaso& caso : {TCaso{false, {2, 1}}, TCaso{true, {1}}}) {
    SCOPED_TRACE(caso.reciboRescisao);
    TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2023, 12, 1));
    // Set after the run is made and before its loaders are called, in time for the text of the
    // vacation cursor.
    calc.Container().FCalculandoReciboFeriasResc = caso.reciboRescisao;
    calc.CarregarSQLAposLimparCalculo();
    pl::TnClientDataSet& f = *calc.Container().FcurFeriasEvento;
    EXPECT_EQ(Coluna(f, "SEQRECIBOFERIAS"), caso.recibos);
    EXPECT_EQ(f.FieldCount(), 24);
    if (caso.recibos.size() == 2) {
      // A later payment stands for the month it was paid in (and sorts by it).
      f.First();
      EXPECT_EQ(f.FieldByName("DATAINICIALFERIAS")->AsDateTime(), pl::EncodeDate(2023, 12, 1));
      // For the payment on 20 December the vacation reads as 1 to 31 December, while the start
      // recorded, the 4th, is kept in a field of its own.
      EXPECT_EQ(f.FieldByName("DATAFINALFERIAS")->AsDateTime(), pl::EncodeDate(2023, 12, 31));
      EXPECT_EQ(f.FieldByName("DATAINICIALFERIASORIG")->AsDateTime(), pl::EncodeDate(2023, 12, 4));
    }
    // The clone must hold the same receipts, since it is a second view of the same rows.
    EXPECT_EQ(calc.Container().FClonecurFeriasEvento->RecordCount(), static_cast<int>(caso.recibos.size()));
  }
}

// The vacation events of the run are those of its own contracts' receipts:
// a receipt without events gives no row, nor does a contract outside the run.
TEST_P(CasosCarregarFases, VacationEventsOnlyOfTheRunsContractsAndOfReceiptsWithEvents) {
  // One receipt with, at most, one event. A 0 in the percentage or in the value means that the
  // thing is not written at all, which is not the same as a zero in the table.
  struct TRecibo {
    int contrato;
    pl::Variant inicioFerias;
    int seq;
    double percentual;  // 0: none
    pl::Variant pgto;
    double valor;  // 0: no event
  };
  const TRecibo recibos[] = {
      {1, D(2023, 12, 4), 1, 0, D(2023, 12, 1), 1000},  // read
      {1, D(2023, 12, 11), 1, 0, D(2023, 12, 1), 0},    // no events
      {1, D(2023, 12, 4), 2, 50, D(2023, 12, 20), 500},  // later payment of a percentage: read
      {1, D(2023, 12, 11), 2, 50, D(2023, 12, 20), 0},   // no events
      {2, D(2023, 12, 4), 1, 0, D(2023, 12, 1), 3000},  // not of the run
      {2, D(2023, 12, 4), 2, 50, D(2023, 12, 20), 700},  // not of the run
  };
  // The percentage goes in as null when there is none. The receipt is written in any case and the
  // event just for a value, which gives the receipts without events that must yield no row.
  for (const TRecibo& r : recibos) {
    Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "DATAFINALFERIAS, DATAPGTO, TIPORECIBO, PERCENTUALRECIBOFERIAS) VALUES (1, :C, :A, :I, :S, :F, :P, 1, :R)",
        pl::VarArrayOf({r.contrato, D(2023, 1, 1), r.inicioFerias, r.seq, D(2023, 12, 23), r.pgto,
                        r.percentual > 0 ? pl::Variant(r.percentual) : pl::Variant::Null()}));
    if (r.valor > 0)
      Sql("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
          "SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO) VALUES (1, :C, :A, :I, :S, 1, :V)",
          pl::VarArrayOf({r.contrato, D(2023, 1, 1), r.inicioFerias, r.seq, r.valor}));
  }
  // Contract 1 alone is in the run; the receipts of contract 2 have events, dates and percentages
  // like its own and differ in nothing but the contract.
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2023, 12, 1), {1});
  calc.CarregarSQLAposLimparCalculo();
  calc.CarregarCurFerias();
  const TCalculoContainer& c = calc.Container();
  // One row in each cursor out of six receipts: those without events and those of contract 2 drop
  // out of both.
  for (pl::TnClientDataSet* ds : {c.FcurFeriasEvento.get(), c.FcurFeriasEventoParcelado.get()}) {
    ASSERT_NE(ds, nullptr);
    ASSERT_EQ(ds->RecordCount(), 1);
    ds->First();
    EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 1);
    EXPECT_EQ(pl::DateOf(ds->FieldByName("DATAINICIALFERIAS")->AsDateTime()), pl::EncodeDate(2023, 12, 4));
  }
  // The amounts show which receipt went where: 1000 is the first receipt and 500 the later one
  // paid as a percentage, which is not in the general cursor.
  EXPECT_DOUBLE_EQ(c.FcurFeriasEvento->FieldByName("VALOREVENTO")->AsFloat(), 1000);
  EXPECT_DOUBLE_EQ(c.FcurFeriasEventoParcelado->FieldByName("VALOREVENTO")->AsFloat(), 500);
}

TEST_P(CasosCarregarFases, LastCalculationSequenceAndPrivatePensionOfThePeriod) {
  fab_.Periodo({1, 2, 1, pl::EncodeDate(2023, 11, 1), 0, 1});
  // The same contract is calculated in two periods, with sequences 500 and 600, so the cursor must
  // pick one of them.
  Calculado(2, 1, 500, pl::EncodeDate(2023, 12, 5), {{1, 3000}});
  Calculado(1, 1, 600, pl::EncodeDate(2024, 1, 5), {{1, 3000}});
  for (int seq : {1, 2})
    Sql("INSERT INTO FUNCPREVPRIVADAVAR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "BASEEVENTO) VALUES (1, 2, 1, 600, :S, 125.5)",
        pl::Variant(seq));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2023, 12, 1));
  calc.CarregarSQLAposLimparCalculo();
  TCalculoContainer& c = calc.Container();
  pl::TnClientDataSet& fpc = *c.FcurFuncPerCalculo;
  // One row per contract, that of the highest sequence: 600, recorded for period 1.
  ASSERT_EQ(fpc.RecordCount(), 1);
  EXPECT_EQ(fpc.Fields(1)->AsInteger(), 1);
  EXPECT_EQ(fpc.Fields(3)->AsLargeInt(), 600);
  pl::TnClientDataSet& prev = *c.FcurFuncPrevPrivadaVar;
  ASSERT_EQ(prev.RecordCount(), 1);
  // The two rows of the same event become one with the sum of their bases: 125.5 + 125.5 = 251.
  EXPECT_DOUBLE_EQ(prev.FieldByName("BASEEVENTO")->AsFloat(), 251);
}

// ---- Earlier calculated events -------------------------------------------------------------

class CasosCalculoEvento : public CasosCarregarFases {
 protected:
  // The event, period and employee cursors a run has when its employee loop
  // starts.
  TmoxOCalculo& Preparado(int tipo, pl::TDateTime compet, std::vector<int> contratos = {1}) {
    // Opens just what the earlier events need and skips the rest of the input phase. The employee
    // cursor comes first, since CarregarFuncionario of the fixture positions it for each contract.
    TmoxOCalculo& calc = Calculo(tipo, compet, contratos);
    calc.CarregarFuncionario();
    calc.CarregarCursorEvento(false);
    calc.CarregarCursorPeriodoCalculo();
    calc.CarregarCursorcurFuncPerCalculoUltCalculo();
    return calc;
  }
  static std::vector<int> Eventos(pl::TnClientDataSet& ds) {
    std::vector<int> r;
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName("CODIGOEVENTO")->AsInteger());
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST_P(CasosCalculoEvento, NoRecordedEventGivesEmptyCursorsWithTheirFields) {
  TmoxOCalculo& calc = Preparado(1, pl::EncodeDate(2023, 12, 1));
  CarregarFuncionario(calc, 1);
  TCalculoContainer& c = calc.Container();
  ASSERT_NE(c.FcurCalculoEvento, nullptr);
  EXPECT_TRUE(c.FcurCalculoEvento->IsEmpty());
  // The same 19 fields must be there without any row, because code that asks for a field by name
  // does so before knowing whether there are rows.
  EXPECT_EQ(c.FcurCalculoEvento->FieldCount(), 19);
  for (auto* clone : {c.curCalculoEventoSeq.get(), c.curCalculoEventoTipoCalc.get(), c.clonecurCalculoEventoCompet.get()}) {
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsEmpty());
    EXPECT_EQ(clone->FieldCount(), 19);
  }
  // The index is set on an empty view as well, so a search by event, payment date and sequence
  // works without a special case.
  EXPECT_EQ(c.curCalculoEventoSeq->GetIndexFieldNames(), "CodigoEvento;DataPgto;SeqCalculo");
  EXPECT_EQ(c.FcurCalculoEvento->FieldByName("SeqCalculo")->DataType(), pl::ftLargeint);
}

TEST_P(CasosCalculoEvento, OldCalculationIsReadOnlyWhenItIsTheLastOne) {
  // 37 months before December 2023.
  fab_.Periodo({1, 2, 1, pl::EncodeDate(2020, 11, 1), 0, 1});
  // The one calculation in the first turn, and so the contract's last, however old it is.
  Calculado(2, 1, 100, pl::EncodeDate(2020, 12, 5), {{1, 2000}});
  struct TCaso {
    const char* nome;
    bool recente;
    std::vector<int> periodos;
  };
  // The second case adds to the data of the first, so their order matters: the period of October
  // 2023 becomes the last one, and period 2, which was read before, must drop out.
  for (const TCaso& caso : {TCaso{"a última", false, {2}}, TCaso{"com outra depois", true, {3}}}) {
    SCOPED_TRACE(caso.nome);
    if (caso.recente) {
      fab_.Periodo({1, 3, 1, pl::EncodeDate(2023, 10, 1), 0, 1});
      Calculado(3, 1, 200, pl::EncodeDate(2023, 11, 5), {{1, 3000}});
    }
    TmoxOCalculo& calc = Preparado(1, pl::EncodeDate(2023, 12, 1));
    CarregarFuncionario(calc, 1);
    EXPECT_EQ(Coluna(*calc.Container().FcurCalculoEvento, "CodigoPerCalculo"), caso.periodos);
  }
}

TEST_P(CasosCalculoEvento, EachContractOfThePassReadsOnlyItsOwnEarlierEvents) {
  // Two contracts of the pass, each with its last calculation and one of
  // the lower competence; a third one outside the pass. The monthly payroll
  // and the intermittent receipts read them a block of contracts at a time:
  // each contract still gets exactly its own rows, in any order of reading.
  fab_.Periodo({1, 2, 1, pl::EncodeDate(2023, 11, 1), 0, 1});
  Calculado(2, 1, 100, pl::EncodeDate(2023, 11, 30), {{1, 2000}, {501, 80}});
  Calculado(2, 2, 110, pl::EncodeDate(2023, 11, 30), {{1, 3000}});
  Calculado(2, 3, 120, pl::EncodeDate(2023, 11, 30), {{1, 4000}});
  // These two kinds load the events for a block of contracts at a time, so here a contract's rows
  // could be mixed with its neighbour's.
  for (int tipo : {1, 40}) {
    SCOPED_TRACE(tipo);
    TmoxOCalculo& calc = Preparado(tipo, pl::EncodeDate(2023, 12, 1), {1, 2});
    // Contract 2 comes before contract 1 and then again, so the answer may not depend on reading
    // in code order or on a contract being read once.
    for (const auto& [contrato, valores] : std::vector<std::pair<int, std::vector<int>>>{
             {2, {3000}}, {1, {80, 2000}}, {2, {3000}}}) {
      SCOPED_TRACE(contrato);
      CarregarFuncionario(calc, contrato);
      std::vector<int> lidos = Coluna(*calc.Container().FcurCalculoEvento, "ValorEvento");
      // Sorted for comparison: this case asks which rows are read, not in what order. The order is
      // checked in the case on the views.
      std::sort(lidos.begin(), lidos.end());
      EXPECT_EQ(lidos, valores);
    }
  }
}

// The three sorted views of the employee's earlier results follow each
// employee: empty for one without results, whichever came before, and
// whatever range or filter was left on them; the rows of one with results
// in each view's own order.
TEST_P(CasosCalculoEvento, SortedViewsOfTheEarlierResultsFollowEachEmployee) {
  fab_.Periodo({1, 2, 1, pl::EncodeDate(2023, 11, 1), 0, 1});
  // Contract 2 has events 501 and 1, written in that order; contract 1 has none. The views must
  // give 1 and then 501.
  Calculado(2, 2, 110, pl::EncodeDate(2023, 11, 30), {{501, 80}, {1, 3000}});
  TmoxOCalculo& calc = Preparado(1, pl::EncodeDate(2023, 12, 1), {1, 2});
  TCalculoContainer& c = calc.Container();
  auto eventos = [](pl::TnClientDataSet& ds) {
    std::vector<int> r;
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName("CodigoEvento")->AsInteger());
    return r;
  };
  // A step of the employee loop: the contract made current, what is then left on a view, and the
  // events expected while reading it.
  struct TPasso {
    int contrato;
    const char* depois;  // what is left on the views after reading
    std::vector<int> esperados;
  };
  // The range and the filter are left both on empty views and, in the seventh step, on one with
  // rows. The step after each must see views free of them, for an employee with results as well as
  // for one without.
  const TPasso passos[] = {
      {1, "", {}}, {2, "", {1, 501}},      {1, "", {}}, {1, "faixa", {}},     {1, "filtro", {}},
      {1, "", {}}, {2, "faixa", {1, 501}}, {1, "", {}}, {2, "", {1, 501}},
  };
  for (const TPasso& p : passos) {
    SCOPED_TRACE(std::to_string(p.contrato) + " " + p.depois);
    CarregarFuncionario(calc, p.contrato);
    for (pl::TnClientDataSet* ds :
         {c.curCalculoEventoSeq.get(), c.curCalculoEventoTipoCalc.get(), c.clonecurCalculoEventoCompet.get()}) {
      ASSERT_NE(ds, nullptr);
      // Checked before any row is read, so that it shows the state in which the loader hands the
      // views over: no range, no filter, and at the end just when there are no rows.
      EXPECT_FALSE(ds->IsRanged());
      EXPECT_FALSE(ds->Filtered());
      EXPECT_EQ(ds->Eof(), p.esperados.empty());
      EXPECT_EQ(eventos(*ds), p.esperados) << ds->GetIndexFieldNames();
      EXPECT_EQ(ds->RecordCount(), c.FcurCalculoEvento->RecordCount());
    }
    EXPECT_EQ(c.curCalculoEventoSeq->GetIndexFieldNames(), "CodigoEvento;DataPgto;SeqCalculo");
    EXPECT_EQ(c.curCalculoEventoTipoCalc->GetIndexFieldNames(), "CodigoTipoCalc;CodigoEvento;CodigoPerCalcCompl");
    EXPECT_EQ(c.clonecurCalculoEventoCompet->GetIndexFieldNames(), "CodigoEvento;Compet");
    // Done after the checks, so it is the next employee who meets it. A range on event 501 that
    // stayed in force would hide event 1 of contract 2.
    if (std::string(p.depois) == "faixa") c.curCalculoEventoSeq->SetRange({pl::Variant(501)}, {pl::Variant(501)});
    if (std::string(p.depois) == "filtro") {
      c.clonecurCalculoEventoCompet->SetFilter("CodigoEvento = 501");
      c.clonecurCalculoEventoCompet->SetFiltered(true);
    }
  }
}

TEST_P(CasosCalculoEvento, WithTheAdvanceComplementEachContractReadsFromItsOwnAdmission) {
  // Contract 1 admitted in January 2023, contract 2 in May, both last
  // calculated in October: February's results are read for contract 1 only,
  // whichever contract of the block is read first.
  for (const auto& [contrato, admissao] : {std::pair{1, D(2023, 1, 10)}, std::pair{2, D(2023, 5, 10)}})
    Sql("UPDATE FUNCCONTRATO SET DATAADM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :F",
        pl::VarArrayOf({admissao, contrato}));
  // Two periods with results for both contracts: February, after the first admission and before
  // the second, and October, after both.
  fab_.Periodo({1, 2, 1, pl::EncodeDate(2023, 2, 1), 0, 1});
  fab_.Periodo({1, 3, 1, pl::EncodeDate(2023, 10, 1), 0, 1});
  Calculado(2, 1, 100, pl::EncodeDate(2023, 3, 5), {{1, 2000}});
  Calculado(2, 2, 110, pl::EncodeDate(2023, 3, 5), {{1, 2100}});
  Calculado(3, 1, 200, pl::EncodeDate(2023, 11, 5), {{1, 3000}});
  Calculado(3, 2, 210, pl::EncodeDate(2023, 11, 5), {{1, 3100}});
  for (int tipo : {1, 40}) {
    SCOPED_TRACE(tipo);
    TmoxOCalculo& calc = Preparado(tipo, pl::EncodeDate(2023, 12, 1), {1, 2});
    // Set once the general cursors are open and before the first employee is read, which is when
    // the span of earlier results is decided.
    calc.Container().FPossuiComplAdto = true;
    // Contract 2 gets 3100 alone, because its 2100 of February lies before its admission in May;
    // contract 1 gets 2000 and 3000. Contract 2 is read first and again last, so neither
    // contract's admission may be kept for the other.
    for (const auto& [contrato, valores] : std::vector<std::pair<int, std::vector<int>>>{
             {2, {3100}}, {1, {2000, 3000}}, {2, {3100}}}) {
      SCOPED_TRACE(contrato);
      CarregarFuncionario(calc, contrato);
      std::vector<int> lidos = Coluna(*calc.Container().FcurCalculoEvento, "ValorEvento");
      std::sort(lidos.begin(), lidos.end());
      EXPECT_EQ(lidos, valores);
    }
  }
}

TEST_P(CasosCalculoEvento, TerminationInTheDismissalMonthKeepsTaxesAgreementsAndOtherKindsOfPayroll) {
  Sql("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1", D(2023, 12, 15));
  // Ties events 1 and 2 to kind 60 and leaves 501 out. The termination can then be seen to treat
  // the same event differently according to the period it comes from.
  for (int evento : {1, 2})
    Sql("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (:E, 60)", pl::Variant(evento));
  // The month's payroll, a complement with an agreement and the 13th advance.
  fab_.Periodo({1, 2, 7, pl::EncodeDate(2023, 12, 1), pl::EncodeDate(2023, 12, 8), 1});
  Sql("UPDATE PERIODOCALCULO SET CODIGOSINDDISSIDIOEMP = 3 WHERE CODIGOPERCALCULO = 2");
  fab_.Periodo({1, 3, 20, pl::EncodeDate(2023, 12, 1), pl::EncodeDate(2023, 12, 1), 1});
  Calculado(1, 1, 300, pl::EncodeDate(2023, 12, 5), {{1, 3000}, {501, 120}});
  Calculado(2, 1, 310, pl::EncodeDate(2023, 12, 8), {{2, 80}});
  Calculado(3, 1, 290, pl::EncodeDate(2023, 12, 1), {{1, 1500}});
  // Gives all periods of the company the same span, December 2023, so the dates of the payroll do
  // not decide what is read and the kind and the agreement do.
  Sql("UPDATE PERIODOCALCULO SET DATAINICIALFOLHA = :I, DATAFINALFOLHA = :F WHERE CODIGOEMPRESA = 1",
      pl::VarArrayOf({D(2023, 12, 1), D(2023, 12, 31)}));
  struct TCaso {
    int tipo;
    std::vector<std::pair<int, int>> linhas;  // (period, event)
  };
  // The termination loses one row, event 1 of the month's own payroll (period 1). The same event
  // stays when it comes from period 3, of kind 20, and event 2 stays through the agreement of
  // period 2. The monthly payroll keeps all four rows.
  const TCaso casos[] = {
      {60, {{1, 501}, {2, 2}, {3, 1}}},
      {1, {{1, 1}, {1, 501}, {2, 2}, {3, 1}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    TmoxOCalculo& calc = Preparado(caso.tipo, pl::EncodeDate(2023, 12, 1));
    // The dismissal date must be in the container before the events are read, and it matches the
    // date written to the contract.
    calc.Container().FDataDemFunc = pl::EncodeDate(2023, 12, 15);
    CarregarFuncionario(calc, 1);
    std::vector<std::pair<int, int>> lidas;
    pl::TnClientDataSet& ce = *calc.Container().FcurCalculoEvento;
    for (ce.First(); !ce.Eof(); ce.Next())
      lidas.emplace_back(ce.FieldByName("CodigoPerCalculo")->AsInteger(), ce.FieldByName("CodigoEvento")->AsInteger());
    // Pairs of period and event are sorted first, so the comparison does not depend on the
    // cursor's index.
    std::sort(lidas.begin(), lidas.end());
    EXPECT_EQ(lidas, caso.linhas);
  }
}

TEST_P(CasosCalculoEvento, ThirteenthSalaryAddsTheYearsAgreementDifferences) {
  fab_.Periodo({1, 2, 21, pl::EncodeDate(2023, 11, 1), pl::EncodeDate(2023, 11, 30), 1});
  Sql("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (1, 21)");
  Calculado(2, 1, 100, pl::EncodeDate(2023, 11, 30), {{1, 1500}});
  // Two differences of event 1, one of them the same amount as the event.
  Sql("INSERT INTO CALCULOEVENTODIF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
      "CODIGOEVENTOBASE, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 1, 2, 900, 1, 1500, 0, 1500)");
  // Codes 900 and 901 differ from event 1; the differences belong to it through CODIGOEVENTOBASE.
  Sql("INSERT INTO CALCULOEVENTODIF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
      "CODIGOEVENTOBASE, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 2, 2, 901, 1, 40, 0, 40)");
  TmoxOCalculo& calc = Preparado(21, pl::EncodeDate(2023, 12, 1));
  CarregarFuncionario(calc, 1);
  pl::TnClientDataSet& ce = *calc.Container().FcurCalculoEvento;
  ASSERT_EQ(ce.RecordCount(), 1);
  // The event's 1500 plus differences of 1500 and 40 make 3040, in one row. The equal amounts are
  // the point: if equal rows were merged before adding, the result would be 1540.
  EXPECT_DOUBLE_EQ(ce.FieldByName("ValorEvento")->AsFloat(), 3040);
  EXPECT_DOUBLE_EQ(ce.FieldByName("BaseEvento")->AsFloat(), 3040);
}

TEST_P(CasosCalculoEvento, OtherContractsEventsOfThePaymentMonth) {
  TEmpresaTeste outra;
  outra.Codigo = 2;
  outra.Nome = "Outra";
  outra.Cnpj = "11222333000181";
  fab_.Empresa(outra);
  // The second contract belongs to the same person as contract 1 but to another company, and its
  // code is 7, so neither company nor contract can be mistaken for the current one.
  TContratoTeste c2;
  c2.Empresa = 2;
  c2.Contrato = 7;
  c2.Pessoa = 1;
  fab_.Contrato(c2);
  fab_.Periodo({2, 1, 1, pl::EncodeDate(2023, 12, 1), pl::EncodeDate(2024, 1, 5), 1});
  // This link makes contract 7 of company 2 another contract of contract 1; it is written for
  // contract 1 alone.
  Sql("INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "
      "CODIGOFUNCCONTROUTRO) VALUES (1, 1, 1, 2, 2, 7)");
  // Written out here because the fixture's helper records calculations of company 1.
  Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQCALCULO, DATAPGTOFOLHA) "
      "VALUES (2, 7, 1, 10, :D)",
      D(2024, 1, 5));
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
      "VALOREVENTO) VALUES (2, 7, 1, 500, 2000, 160)");
  // The run pays on 5 January 2024, the day the other company's period is paid, so that event
  // falls in the run's payment month.
  TmoxOCalculo& calc = Preparado(1, pl::EncodeDate(2023, 12, 1));
  TCalculoContainer& c = calc.Container();
  c.FCodigoEmpresa = 1;
  c.setCodigoFuncContr(1);
  calc.SQLCalculoEventoOutro();
  pl::TnClientDataSet& o = *c.FcurCalculoEventoOutro;
  ASSERT_EQ(o.RecordCount(), 1);
  EXPECT_EQ(o.FieldByName("CodigoEmpresa")->AsInteger(), 2);
  EXPECT_EQ(o.FieldByName("CodigoEstrut")->AsString(), "98.02.01");
  EXPECT_DOUBLE_EQ(o.FieldByName("ValorEvento")->AsFloat(), 160);
  // The next employee re-runs the same cursor.
  const pl::TnClientDataSet* antes = c.FcurCEO.get();
  // Contract 2 has no other contract. The cursor is kept and run with the new keys, and must come
  // back empty instead of holding the rows of contract 1.
  c.setCodigoFuncContr(2);
  calc.SQLCalculoEventoOutro();
  EXPECT_EQ(c.FcurCEO.get(), antes);
  EXPECT_TRUE(c.FcurCalculoEventoOutro->IsEmpty());
  // Vacation and termination events of the other contracts open empty.
  calc.SQLFeriasEventoOutro();
  calc.SQLRescisaoEventoOutro();
  EXPECT_TRUE(c.FcurFeriasEventoOutro->IsEmpty());
  EXPECT_TRUE(c.curRescisaoEventoOutro->IsEmpty());
}

TEST_P(CasosCalculoEvento, TeacherClassHoursOfEarlierCalculationsLessTheHoursGivenUp) {
  Sql("INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, "
      "QTDEHORADIURNA, QTDEHORANOTURNA, INDICESEMANAL, INDICEDSR, STATUS) VALUES (1, 1, 1, :D, 20, 0, 4.5, 0.75, 1)",
      D(2023, 1, 1));
  // Two reductions of the contract, only the first of this class type.
  for (int seq : {1, 2}) {
    Sql("INSERT INTO RESILICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATARESILICAO) VALUES (1, 1, :S, :D)",
        pl::VarArrayOf({seq, D(2023, 10, 1)}));
    // The class type is the sequence, so the second reduction is for type 2 and must neither lower
    // the hours of type 1 nor give the row twice.
    Sql("INSERT INTO RESILICAOITEM (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPROFTIPOAULA, DATAINICIAL, "
        "QTDEHORADIURNA, QTDEHORANOTURNA) VALUES (1, 1, :S, :T, :D, 5, 0)",
        pl::VarArrayOf({seq, seq, D(2023, 1, 1)}));
  }
  // The calculation is recorded without ordinary events, since the teacher's amounts are in a
  // table of their own, written next for the same period.
  Calculado(1, 1, 100, pl::EncodeDate(2024, 1, 5), {});
  Sql("INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
      "CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 1, 1, 1, 1, 1000, 100, 1000)");
  TmoxOCalculo& calc = Preparado(1, pl::EncodeDate(2023, 12, 1));
  // Turns on the reading of class hours, which SQLCalculoEvento does for the employee along with
  // the earlier events.
  calc.Container().FUtilCalcProfNovo = true;
  CarregarFuncionario(calc, 1);
  pl::TnClientDataSet& h = *calc.Container().FcurFuncContratoProfHoras;
  ASSERT_EQ(h.RecordCount(), 1);
  // 5 of the 20 weekly hours given up (weekly index of a class-hour event):
  // outside a reduction calculation the reference and value lose the share
  // of the hours kept, 1 - 5/20.
  EXPECT_DOUBLE_EQ(h.FieldByName("ReferEvento")->AsFloat(), 25);
  // The share kept is 15 of 20 hours, 0.75. Taking it off leaves 100 - 75 = 25 for the reference
  // and 1000 - 750 = 250 for the value.
  EXPECT_DOUBLE_EQ(h.FieldByName("ValorEvento")->AsFloat(), 250);
  // 20 hours less the 5 given up; the total beside it keeps the 20 of the contract.
  EXPECT_DOUBLE_EQ(h.FieldByName("QtdeHoraDiurna")->AsFloat(), 15);
  EXPECT_DOUBLE_EQ(h.FieldByName("QtdeHoraDiurnaTotal")->AsFloat(), 20);
  EXPECT_EQ(h.FieldByName("SEQ")->AsInteger(), 1);
}

// ---- Teachers ---------------------------------------------------------------------------------

class CasosProfessor : public CasosCarregarFases {
 protected:
  // Adds class type 1 and its class value of 42 for contract 1, in force since 2020, to the base
  // scenario.
  void SetUp() override {
    CasosCarregarFases::SetUp();
    // A skip in the base SetUp returns from that method alone, so control comes back here. Without
    // this test the inserts would run with no database open.
    if (IsSkipped()) return;
    Sql("INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA) VALUES (1, 'Regular', 1)");
    Sql("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
        "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 1, :D, 1, 1, 42)",
        D(2020, 1, 1));
  }
  static void Linha(pl::TDateTime inicio, pl::Variant fim, int status, int tipoAula = 1) {
    // Rows of contract 1 with 20 daytime hours and fixed indexes; cases vary the dates, the status
    // and the class type. A null end date is an open row.
    Sql("INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, DATAFINAL, "
        "QTDEHORADIURNA, QTDEHORANOTURNA, INDICESEMANAL, INDICEDSR, STATUS) VALUES (1, 1, :T, :I, :F, 20, 0, 4.5, "
        "0.75, :S)",
        pl::VarArrayOf({tipoAula, pl::Variant::FromDate(inicio), fim, status}));
  }
};

TEST_P(CasosProfessor, RowEndingAfterTheDateIsReportedOpenAndInForce) {
  // Ends six months after the run's last day, 31 December 2023, and has the status of a row
  // already closed. Seen from that day it is still in force.
  Linha(pl::EncodeDate(2023, 1, 1), D(2024, 6, 30), 2);
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2023, 12, 1), {1});
  calc.SQLProfessores();
  pl::TnClientDataSet& p = *calc.Container().FcurFuncContratoProf;
  ASSERT_EQ(p.RecordCount(), 1);
  EXPECT_TRUE(MapFuncContratoProf->DataFinal->IsNull());
  EXPECT_TRUE(MapFuncContratoProf->DataFinalParaAvo->IsNull());
  // The status is reported as 1 although 2 is recorded, and the end date as null: the row is shown
  // as it stood on the run's last day.
  EXPECT_EQ(MapFuncContratoProf->Status->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(MapFuncContratoProf->ValorAula->AsFloat(), 42);
  // The weekly index and the weekly rest index together: 4.5 + 0.75 = 5.25.
  EXPECT_DOUBLE_EQ(MapFuncContratoProf->IndiceSemanalDSR->AsFloat(), 5.25);
  EXPECT_EQ(p.FieldCount(), 17);
  // The copy is read through its own map.
  ASSERT_NE(calc.Container().FClonecurFuncContratoProf, nullptr);
  // Two maps, so that moving through the copy does not change what the main map reads.
  EXPECT_NE(MapCloneFuncContratoProf, MapFuncContratoProf);
  EXPECT_EQ(MapCloneFuncContratoProf->Status->AsInteger(), 1);

  // Opened again, the cursor is read through the map of the new cursor.
  Sql("INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA) VALUES (2, 'Reforço', 1)");
  Sql("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
      "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 1, :D, 1, 2, 50)",
      D(2020, 1, 1));
  Linha(pl::EncodeDate(2023, 5, 1), pl::Variant::Null(), 1, 2);
  calc.SQLProfessores();
  // Taken from the container again, because the reference held so far belongs to the cursor of the
  // first opening.
  pl::TnClientDataSet& novo = *calc.Container().FcurFuncContratoProf;
  ASSERT_EQ(novo.RecordCount(), 2);
  novo.Last();
  // The last row is that of class type 2, with its own value of 50. A map still bound to the
  // earlier cursor would have shown type 1 and 42.
  EXPECT_EQ(MapFuncContratoProf->CodigoProfTipoAula->AsInteger(), 2);
  EXPECT_DOUBLE_EQ(MapFuncContratoProf->ValorAula->AsFloat(), 50);
}

TEST_P(CasosProfessor, StatusFilterOfThirteenthSalaryAndTermination) {
  // One class type per status, each row valid at the end of December.
  for (int status : {1, 2, 4, 5, 6}) {
    Sql("INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA) VALUES (:T, 'Aula', 1)",
        pl::Variant(10 + status));
    Sql("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
        "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 1, :D, 1, :T, 40)",
        pl::VarArrayOf({D(2020, 1, 1), 10 + status}));
    // Ends on the very last day of the period, so the row still counts for December and the status
    // alone decides whether it is read.
    Linha(pl::EncodeDate(2023, 3, 1), D(2023, 12, 31), status, 10 + status);
  }
  struct TCaso {
    int tipo;
    std::vector<int> status;
  };
  // The 13th salary kinds 21 and 20 leave out status 4, the termination leaves out status 5, and
  // the monthly payroll reads all five.
  for (const TCaso& caso : {TCaso{21, {1, 2, 5, 6}}, TCaso{20, {1, 2, 5, 6}}, TCaso{60, {1, 2, 4, 6}},
                            TCaso{1, {1, 2, 4, 5, 6}}}) {
    SCOPED_TRACE(caso.tipo);
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2023, 12, 1), {1});
    calc.SQLProfessores();
    std::vector<int> lidas;
    pl::TnClientDataSet& p = *calc.Container().FcurFuncContratoProf;
    // Taking 10 off the class type gives back the status recorded. The status field itself would
    // not do, as it can be reported changed.
    for (p.First(); !p.Eof(); p.Next()) lidas.push_back(p.FieldByName("CODIGOPROFTIPOAULA")->AsInteger() - 10);
    EXPECT_EQ(lidas, caso.status);
  }
}

TEST_P(CasosProfessor, WriteOffsByStatusAndTheScheduleOfThePeriodsWeeks) {
  // A manual write-off in December followed by a new row.
  Linha(pl::EncodeDate(2023, 1, 1), D(2023, 12, 10), 2);
  // Begins the day after the other row ends, so on each day of December one row is in force and on
  // the 31st it is this one.
  Linha(pl::EncodeDate(2023, 12, 11), pl::Variant::Null(), 1);
  // Schedules: one before the first Monday, one changed mid-period.
  for (const auto& inicio : {D(2023, 6, 1), D(2023, 12, 13)}) {
    Sql("INSERT INTO FUNCESCALAPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES (1, 1, :D)", inicio);
    Sql("INSERT INTO FUNCESCALAPROFDET (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOPROFTIPOAULA, DIASEMANA, "
        "QTDEHORADIURNA) VALUES (1, 1, :D, 1, 2, 240)",
        inicio);
  }
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2023, 12, 1), {1});
  calc.SQLProfessores();
  TCalculoContainer& c = calc.Container();
  // Just the row closed by hand on 10 December counts as a write-off; the one that follows is open
  // and must not appear here.
  ASSERT_EQ(c.FcurFuncContratoProfBaixaManual->RecordCount(), 1);
  EXPECT_EQ(MapFuncContratoProfBaixaManual->DataFinal->AsDateTime(), pl::EncodeDate(2023, 12, 10));
  EXPECT_TRUE(c.FcurFuncProfAltEscala->IsEmpty());
  pl::TnClientDataSet& esc = *c.FcurFuncEscalaDet;
  std::vector<pl::TDateTime> inicios;
  for (esc.First(); !esc.Eof(); esc.Next()) inicios.push_back(esc.FieldByName("DATAINICIAL")->AsDateTime());
  // The first Monday of December 2023 is the 4th. The schedule of June is the one in force by then
  // and that of the 13th changes it in mid-period, so both are needed to cover the weeks.
  EXPECT_EQ(inicios, (std::vector<pl::TDateTime>{pl::EncodeDate(2023, 6, 1), pl::EncodeDate(2023, 12, 13)}));
  // The current row of December 31st.
  ASSERT_EQ(c.FcurFuncContratoProf->RecordCount(), 1);
  EXPECT_EQ(MapFuncContratoProf->DataInicial->AsDateTime(), pl::EncodeDate(2023, 12, 11));
}

TEST_P(CasosProfessor, ReductionLeavesTheHoursNotGivenUp) {
  // Status 3, ended within the month: on its last day the row is over, yet a reduction calculation
  // still has to read it.
  Linha(pl::EncodeDate(2023, 1, 1), D(2023, 12, 20), 3);
  Sql("INSERT INTO RESILICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATARESILICAO, DATAPGTO, DIASTRAB) "
      "VALUES (1, 1, 1, :D, :P, 20)",
      pl::VarArrayOf({D(2023, 12, 31), D(2024, 1, 5)}));
  Sql("INSERT INTO RESILICAOITEM (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPROFTIPOAULA, DATAINICIAL, "
      "QTDEHORADIURNA, QTDEHORANOTURNA) VALUES (1, 1, 1, 1, :D, 8, 0)",
      D(2023, 1, 1));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2023, 12, 1), {1});
  // Must be set before the teachers' cursors are opened, since it changes which rows and hours
  // they give.
  calc.Container().FCalculandoResilicao = true;
  calc.SQLProfessores();
  TCalculoContainer& c = calc.Container();
  ASSERT_EQ(c.FcurFuncContratoProf->RecordCount(), 1);
  // 20 weekly hours less the 8 given up. The 8 themselves are found in the reduction's own cursor.
  EXPECT_DOUBLE_EQ(MapFuncContratoProf->QtdeHoraDiurna->AsFloat(), 12);
  ASSERT_EQ(c.FcurResilicao->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(c.FcurResilicao->FieldByName("QTDEHORADIURNA")->AsFloat(), 8);
  EXPECT_EQ(c.FcurResilicao->FieldByName("DIASTRAB")->AsInteger(), 20);
  ASSERT_EQ(c.FcurFuncProfResilicao->RecordCount(), 1);
  // The end date comes from the contract's row, 20 December, and not from the reduction, which is
  // dated the 31st.
  EXPECT_EQ(MapFuncProfResilicao->DataFinal->AsDateTime(), pl::EncodeDate(2023, 12, 20));
}

}  // namespace teste
