/*
 * Seeds a small payroll database, builds a calculation object over it and checks what the input
 * loaders leave in the container's cursors. SetUp opens the database of the test parameter and
 * creates the standard March 2024 scenario; a test adds its own rows and calls Calculo, which
 * fills the container, records the run's contracts under a new id and prepares the SQL texts. The
 * test then calls a loader, or runs a cursor text directly, and compares rows, columns or
 * messages. Table-driven tests keep one database for all their cases, so cases are kept apart by
 * run id, by new contract numbers or by deleting rows first.
 */
#pragma once
// Cases of the input loaders of the calculation object and of the cursor SQL
// texts, run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Builds a date as a Variant, so that dates travel as bound parameters and the SQL texts need no
// date literal in a format that suits both databases.
inline pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// Runs `f` and turns its outcome into a text that can be compared: the message of a
// std::exception, or an empty string when `f` returns normally. An exception of another kind
// passes through, and one with an empty message would look like success.
inline std::string MensagemDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// Fixture built anew for each test and each kind of database, so run ids, seeded rows and the
// calculation object start afresh. A test works with one calculation at a time, the one in
// calculo_.
class CasosCarregar : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // When no database can be made for the parameter, GTEST_SKIP leaves SetUp at once: nothing is
  // opened and the test body does not run. TearDown still runs in that case, with db_ and calculo_
  // both empty.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // Many expected values rest on this scenario: company 1 with contract 1 at a monthly 3000.00
    // and contract 2 at an hourly 15.50, both present in the competence of March 2024. Changing it
    // shifts results across the whole class.
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
  }
  void TearDown() override {
    // The calculation is released first, while the connection its cursors were loaded through is
    // still open; then the connection is closed, and the test database goes last.
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  // A run of company 1 in the competence, with CLCFOLHA rows for the given
  // contracts.
  TmoxOCalculo& Calculo(int tipo, pl::TDateTime compet, std::vector<int> contratos = {1, 2}) {
    // Replaces the calculation of an earlier case. References returned by a previous call, and
    // those to its container or cursors, dangle from here on, which is why the loops take a new
    // reference in each iteration.
    calculo_ = std::make_unique<TmoxOCalculo>();
    // Each call gets its own run id, starting at 101. The CLCFOLHA rows of earlier cases stay in
    // the table, and the new id is what keeps their contracts out of this run.
    calculo_->FIDCalculo = ++id_;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCompet = compet;
    c.FDataInicial = compet;
    // The period ends on the last day of the competence's month, leap years included: March 2024
    // gives 31 March, February 2024 would give the 29th.
    c.FDataFinal = pl::EncodeDate(pl::YearOf(compet), pl::MonthOf(compet),
                                  pl::DaysInAMonth(pl::YearOf(compet), pl::MonthOf(compet)));
    // TDateTime counts in days, so a period ending on 31 March 2024 is paid on 5 April 2024.
    c.FDataPgto = c.FDataFinal + 5;
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    // These rows are the run's selection of contracts. An empty list is allowed and gives a run
    // without employees, which one test uses to reach the error for that situation.
    for (int contrato : contratos)
      pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, :F)",
                            pl::VarArrayOf({calculo_->FIDCalculo, contrato}));
    // Called once the basic fields are in place. Tests still change the container afterwards
    // (provision, simulation, kind of calculation, start date) and expect the loaders to follow,
    // so the cursor texts have to read those fields when they are asked for, not here.
    calculo_->InstanciarSQLCursores();
    return *calculo_;
  }

  // Values bind in the order in which the parameter names appear in the text. A single value can
  // be passed as it is, several as an array, and a text without parameters takes the default.
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }

  // Integer column `coluna` of every row of a cursor.
  static std::vector<int> Coluna(pl::TnClientDataSet& ds, const std::string& coluna) {
    // A null comes out as 0, as the schedule test shows with an hour that has no interval, so a
    // test that must tell the two apart also asks IsNull. The walk leaves the cursor past its last
    // row: move it with First or Last before reading fields again.
    std::vector<int> r;
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName(coluna)->AsInteger());
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
  // Last run id handed out; Calculo increments it before use.
  int id_ = 100;
};

// ---- Employee cursor ------------------------------------------------------------------

TEST_P(CasosCarregar, EmployeeCursorHasItsColumnsAndTheLatestHistoriesUpToThePeriodEnd) {
  // Union 10 dates from 2021, union 11 only from 1 April 2024, a day after the period ends, so
  // contract 1 must show 10. Contract 2 has no union row at all and must still appear in the
  // cursor, which rules out an inner join on that history.
  Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, DESCMENSSIND) "
      "VALUES (1, 1, :D, 10, '1')",
      D(2021, 1, 1));
  Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, 1, :D, 11)",
      D(2024, 4, 1));
  Sql("INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCVT) "
      "VALUES (1, 2, :D, 4)",
      D(2022, 5, 1));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  ASSERT_TRUE(calc.CarregarFuncionario());

  pl::TnClientDataSet& f = *calc.Container().FcurFuncionario;
  // Order counts as much as the names, since columns are also read by position: counting from
  // zero, CATEGESOCIAL is column 46, the index through which the test of the recorded worker's
  // intermittent history sets the category.
  const std::vector<std::string> colunas = {
      "ORDEMCALCULO", "CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOSIND", "DATAADM", "DATADEM", "CODIGOTIPOCONTR",
      "DATANASC", "CATEGORIA", "DIACONTREXP", "DIAPRORROGCONTREXP", "FORMACALCULO", "DATAOPCAOFGTS",
      "DESCMENSSIND", "MESCONTRIBSIND", "RECEBE13SAL", "PERCADTO", "SIGLAESTADOMINREG", "CODIGOCATEG",
      "OPTANTEFGTS", "CODIGOSEGURO", "CODIGOESCVT", "RECEBEADTO", "PERPGTO", "DATAPGTORESCCOMPL", "GRAUINSTR",
      "DATAFNPERAQUIS", "DATALIMPGTO", "DESCCUSTCONFED", "DESCTAXAASSIST", "SEXO", "TIPOCONTR",
      "CODIGOSEGUROPROP", "NOMEFUNC", "VALIDCNH", "CNHFUNC", "CATEGCNH", "DESCONTAREVSAL", "CALCULAPIS",
      "DESCCONTRIBSIND", "DATAFUNCSINDICATO", "CODIGOESCALABENEFICIO", "MESTAXAASSISTENCIAL", "NUMEROAPOLICE",
      "DATAVALIDADE", "DESCANOADMISSAO", "CATEGESOCIAL", "CPFFUNC", "ANTECIPDECIMOTERCEIROEFERIAS"};
  std::vector<std::string> lidas;
  for (int i = 0; i < f.FieldCount(); ++i) lidas.push_back(f.Fields(i)->FieldName());
  EXPECT_EQ(lidas, colunas);
  EXPECT_EQ(Coluna(f, "CODIGOFUNCCONTR"), (std::vector<int>{1, 2}));
  // With the change log off, later edits of the cursor replace the values directly instead of
  // being kept as pending changes beside the original rows.
  EXPECT_FALSE(f.LogChanges());

  f.First();
  // MapFuncionario is not reached through the container, so this also checks that the loader bound
  // it to the new cursor and that it follows the current row, here contract 1 after First.
  EXPECT_EQ(MapFuncionario->CodigoSind->AsInteger(), 10);
  EXPECT_EQ(f.FieldByName("DATAFUNCSINDICATO")->AsDateTime(), pl::EncodeDate(2021, 1, 1));
  EXPECT_EQ(f.FieldByName("DESCMENSSIND")->AsString(), "1");
  EXPECT_EQ(f.FieldByName("ORDEMCALCULO")->AsInteger(), 0);
  EXPECT_EQ(f.FieldByName("CODIGOESCVT")->AsInteger(), 0);
  f.Next();
  // Asked with IsNull because AsInteger would give 0 for a missing union too. The transport
  // schedule of contract 2, in force since 2022, comes through as 4.
  EXPECT_TRUE(f.FieldByName("CODIGOSIND")->IsNull());
  EXPECT_EQ(f.FieldByName("CODIGOESCVT")->AsInteger(), 4);
}

// In the monthly payroll an earlier contract ending on 15 March 2024 moves the admission from 1
// January 2020 to that day; one ending on the 1st changes nothing, nor does the same end date in a
// calculation of kind 50. The simulation widens dates to whole months: admission on 20 March
// becomes 1 March, and termination on 10 May becomes 31 May.
TEST_P(CasosCarregar, AdmissionAndTerminationDatesOfTheEmployeeCursor) {
  struct TCaso {
    const char* nome;
    int tipo;
    TnTipoSimulado simulado;
    pl::TDateTime fimContratoAnterior;  // 0: none
    pl::TDateTime admissao, demissao;
    pl::TDateTime esperadaAdm, esperadaDem;
  };
  const pl::TDateTime adm = pl::EncodeDate(2020, 1, 1);
  const TCaso casos[] = {
      {"contrato anterior até o dia 15", 1, tsNenhum, pl::EncodeDate(2024, 3, 15), adm, 0, pl::EncodeDate(2024, 3, 15), 0},
      {"contrato anterior até o dia 1º", 1, tsNenhum, pl::EncodeDate(2024, 3, 1), adm, 0, adm, 0},
      {"contrato anterior fora da folha mensal", 50, tsNenhum, pl::EncodeDate(2024, 3, 15), adm, 0, adm, 0},
      {"simulação em meses inteiros", 1, tsCalXml, 0, pl::EncodeDate(2024, 3, 20), pl::EncodeDate(2024, 5, 10),
       pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 5, 31)},
  };
  int contrato = 10;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Numbers run from 11 upwards, one per case, so a case neither meets the rows of the one
    // before nor touches contracts 1 and 2 of the standard scenario.
    ++contrato;
    TContratoTeste ct;
    ct.Contrato = contrato;
    ct.DataAdm = caso.admissao;
    ct.DataDem = caso.demissao;
    fab_.Contrato(ct);
    if (caso.fimContratoAnterior != 0)
      Sql("INSERT INTO FUNCCONTRANT (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) VALUES (1, :F, :I, :D)",
          pl::VarArrayOf({contrato, D(2019, 1, 1), pl::Variant::FromDate(caso.fimContratoAnterior)}));
    // The work place of the admission is up to the period's end only for
    // admissions in the period; the simulation takes every employee.
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2024, 3, 1), {contrato});
    // Must be set before the load below, which reads it to choose between the recorded dates and
    // the widened ones.
    calc.Container().FSimulado = caso.simulado;
    ASSERT_TRUE(calc.CarregarFuncionario());
    pl::TnClientDataSet& f = *calc.Container().FcurFuncionario;
    EXPECT_EQ(f.FieldByName("DATAADM")->AsDateTime(), caso.esperadaAdm);
    EXPECT_EQ(f.FieldByName("DATADEM")->AsDateTime(), caso.esperadaDem);
  }
}

TEST_P(CasosCarregar, EmployeeWithoutWorkPlaceUpToTheTransferDateIsLeftOutButForCollectiveAgreementTrials) {
  TContratoTeste ct;
  ct.Contrato = 3;
  // The period ends on 31 March, so on its last day this contract has no work place yet. Kind 1
  // therefore loads contract 1 alone, while kind 5 does not ask for a work place and loads
  // contracts 1 and 3.
  ct.DataAdm = pl::EncodeDate(2024, 4, 10);  // first work place after the period
  fab_.Contrato(ct);
  struct TCaso {
    int tipo;
    std::vector<int> contratos;
  };
  for (const TCaso& caso : {TCaso{1, {1, 3}}, TCaso{5, {1, 3}}}) {
    SCOPED_TRACE(caso.tipo);
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2024, 3, 1), {1, 3});
    ASSERT_TRUE(calc.CarregarFuncionario());
    const std::vector<int> esperados = caso.tipo == 5 ? std::vector<int>{1, 3} : std::vector<int>{1};
    EXPECT_EQ(Coluna(*calc.Container().FcurFuncionario, "CODIGOFUNCCONTR"), esperados);
  }
}

// A contract of the run with no work place, or whose latest salary is zero or
// negative, is an error naming the company, the contract and the reason; a
// collective-agreement trial takes everyone regardless of the work place.
TEST_P(CasosCarregar, EmployeesLeftOutForFaultyDataAreErrorsWithTheirReason) {
  // All four start out as ordinary contracts with a work place; the delete below takes it from
  // contract 3 alone, and the salary rows then set 4, 5 and 6 apart.
  for (int contrato : {3, 4, 5, 6}) {
    TContratoTeste ct;
    ct.Contrato = contrato;
    fab_.Contrato(ct);
  }
  Sql("DELETE FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
  // 4: latest salary zero; 5: negative on the same date, higher sequence;
  // 6: a zero salary of the past and a positive one since.
  const std::string sal =
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
      "VALUES (1, :F, :D, :S, 1, :V)";
  Sql(sal, pl::VarArrayOf({4, D(2024, 2, 1), 1, 0.0}));
  Sql(sal, pl::VarArrayOf({5, D(2020, 1, 1), 2, -10.0}));
  Sql(sal, pl::VarArrayOf({6, D(2023, 1, 1), 1, 0.0}));
  Sql(sal, pl::VarArrayOf({6, D(2023, 6, 1), 1, 2500.0}));
  // 1: a zero salary only after the period.
  Sql(sal, pl::VarArrayOf({1, D(2024, 4, 1), 1, 0.0}));

  struct TErro {
    std::string titulo;
    int contrato;
    // Lets EXPECT_EQ compare whole lists of errors, by title and contract and in order.
    bool operator==(const TErro&) const = default;
  };
  const std::string semLocal = "Funcionário sem local de trabalho cadastrado: não calculado.";
  const std::string salario = "Funcionário com salário zerado ou negativo.";
  struct TCaso {
    int tipo;
    std::vector<TErro> erros;
  };
  const TCaso casos[] = {
      {1, {{semLocal, 3}, {salario, 4}, {salario, 5}}},
      {5, {{salario, 4}, {salario, 5}}},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    // Contracts 1, 2 and 6 are in the run as a control: none of them may appear among the errors,
    // although 1 has a zero salary in April and 6 had one until June 2023.
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2024, 3, 1), {1, 2, 3, 4, 5, 6});
    pl::TnAviso aviso;
    calc.Container().FGerenteAviso = &aviso;
    // Faulty contracts do not stop the load: the answer is still true, and the faults are found
    // only in the notices collected by `aviso`.
    ASSERT_TRUE(calc.CarregarFuncionario());
    std::vector<TErro> erros;
    for (const auto& g : aviso.Grupos())
      for (const auto& item : g.Itens) {
        EXPECT_EQ(item.Tipo, pl::ntMsgErro);
        EXPECT_EQ(item.Empresa, 1);
        erros.push_back({g.Titulo, item.Contrato});
      }
    // Errors are compared in the order of the notice groups, so the missing work place comes
    // before the two salary errors. Kind 5 yields the salary errors alone.
    EXPECT_EQ(erros, caso.erros);
    EXPECT_EQ(aviso.FTemErros, !caso.erros.empty());
    // The container keeps a plain pointer to `aviso`, which dies at the end of this iteration,
    // while the calculation lives on until the next call of Calculo or TearDown. Without this line
    // the pointer would outlive its object.
    calc.Container().FGerenteAviso = nullptr;
  }
}

// The same empty run ends in three ways: an exception with the plain message, the same message
// preceded by the period's number when taxes are being filtered, and, for a calculation started by
// the collective agreement, no exception but the answer false.
TEST_P(CasosCarregar, NoEmployeeOfTheRunAnswersFalseOrRaisesWithThePeriodWhenFilteringTaxes) {
  struct TCaso {
    int opcoesFiltroImpostos;
    bool peloDissidio;
    std::string mensagem;
  };
  const TCaso casos[] = {
      {0, false, "Nenhum Funcionário selecionado no Cálculo!"},
      {1, false, "Período de Cálculo 7. Nenhum Funcionário selecionado no Cálculo!"},
      {0, true, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    pl::TnModoSaver multiCalc(pl::TnModo::EhTesteExecMultCalc, true);
    TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1), {});
    calc.Container().FCodigoPerCalc = 7;
    calc.Container().FOpcoesFiltroImpostos = caso.opcoesFiltroImpostos;
    calc.FEhCalculoPeloDissidio = caso.peloDissidio;
    // Starts as true so that a false can only have come from the loader. When the loader raises,
    // the assignment never happens, and the value is then not checked.
    bool resultado = true;
    EXPECT_EQ(MensagemDe([&] { resultado = calc.CarregarFuncionario(); }), caso.mensagem);
    if (caso.mensagem.empty()) { EXPECT_FALSE(resultado); }
  }
}

// ---- Calculation history, salary, selections ------------------------------------------

TEST_P(CasosCarregar, CalculationHistoryReadsTheDatesRecordedInTheCompetence) {
  // Period 2 belongs to February. Its history row has the higher SEQ but lies outside the
  // competence of the run, so the single row expected is that of period 1, with the salary date of
  // 1 March.
  fab_.Periodo({1, 2, 1, pl::EncodeDate(2024, 2, 1), 0, 1});
  Sql("INSERT INTO HISTCALCULOMENSAL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, DATASALARIO, DATAIRRF) "
      "VALUES (1, 1, 1, 1, :S, :I)",
      pl::VarArrayOf({D(2024, 3, 1), D(2024, 1, 1)}));
  Sql("INSERT INTO HISTCALCULOMENSAL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, DATASALARIO) "
      "VALUES (1, 1, 2, 2, :S)",
      D(2024, 2, 1));
  TmoxOCalculo& calc = Calculo(6, pl::EncodeDate(2024, 3, 1));
  calc.CarregarHistCalculo();
  pl::TnClientDataSet& h = *calc.Container().FcurHisCalculoMensal;
  ASSERT_EQ(h.RecordCount(), 1);
  EXPECT_EQ(h.FieldCount(), 31);
  EXPECT_EQ(MapHisCalculo->DataSalario->AsDateTime(), pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(h.FieldByName("DATAIRRF")->AsDateTime(), pl::EncodeDate(2024, 1, 1));
}

// Contract 1 earns 3000, is reduced to 2100 on 10 March by a motive of alteration type 5, and gets
// 4000 only in April. The monthly payroll takes 2100; the 13th salary and the provision pass over
// the reduction and fall back to 3000. The second cursor leaves reductions out in all three cases,
// and the 4000 lies after the period and is never picked.
TEST_P(CasosCarregar, SalaryRowOfTheCalculationAndReductionMotives) {
  Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (5, 'Redução de jornada', 5)");
  Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, CODIGOMOTIVO) "
      "VALUES (1, 1, :D, 1, 1, 2100, 5)",
      D(2024, 3, 10));
  Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
      "VALUES (1, 1, :D, 1, 1, 4000)",
      D(2024, 4, 5));
  struct TCaso {
    const char* nome;
    int tipo;
    bool provisao;
    double salario, semReducao;
  };
  const TCaso casos[] = {
      {"folha mensal", 1, false, 2100, 3000},
      {"13º salário", 21, false, 3000, 3000},
      {"provisão", 1, true, 3000, 3000},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2024, 3, 1), {1});
    calc.Container().FCalculandoProvisao = caso.provisao;
    calc.CarregarCursorFuncSalario();
    calc.CarregarCursorFuncSalarioReducao();
    pl::TnClientDataSet& s = *calc.Container().FcurFuncSalario;
    ASSERT_EQ(s.RecordCount(), 1);
    EXPECT_EQ(s.FieldCount(), 11);
    EXPECT_DOUBLE_EQ(s.FieldByName("VALORSAL")->AsFloat(), caso.salario);
    pl::TnClientDataSet& r = *calc.Container().FcurFuncSalarioSemReducao;
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.FieldCount(), 9);
    EXPECT_DOUBLE_EQ(r.FieldByName("VALORSAL")->AsFloat(), caso.semReducao);
  }
}

// For the monthly worker the event's value is the salary, 3100, whatever the reference of 220. For
// the hourly one it is value over reference times 60: 155 / 10 = 15.50, times 60 = 930. A
// reference of zero cannot be divided by, so the salary of the history, 15.50, stays.
TEST_P(CasosCarregar, CollectiveAgreementPayrollTakesTheSalaryPaidByEvent5002) {
  struct TCaso {
    const char* nome;
    int contrato;  // 1 monthly (3000.00), 2 hourly (15.50)
    double referencia, valor;
    double salario;
  };
  const TCaso casos[] = {
      {"mensalista", 1, 220, 3100, 3100},
      {"horista: valor por hora vezes 60", 2, 10, 155, 930},
      {"horista com referência zero: salário do histórico", 2, 0, 155, 15.50},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The last two cases use the same contract, period and event, so the payroll rows of the case
    // before have to go first; otherwise both would be there for the loader to find.
    Sql("DELETE FROM CALCULOEVENTO");
    Sql("DELETE FROM FUNCPERCALCULO");
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQCALCULO) VALUES (1, :F, 1, 10)",
        pl::Variant(caso.contrato));
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO, "
        "VALOREVENTO) VALUES (1, :F, 1, 5002, :R, :V)",
        pl::VarArrayOf({caso.contrato, caso.referencia, caso.valor}));
    TmoxOCalculo& calc = Calculo(6, pl::EncodeDate(2024, 3, 1), {caso.contrato});
    calc.CarregarCursorFuncSalario();
    pl::TnClientDataSet& s = *calc.Container().FcurFuncSalario;
    ASSERT_EQ(s.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(s.FieldByName("VALORSAL")->AsFloat(), caso.salario);
  }
}

// The salary of 5 March takes effect from 1 January, so its window covers the 3500 of 1 February.
// As 3200 is lower than 3500, the contract is listed with both values.
TEST_P(CasosCarregar, SalaryBelowAnEarlierOneInsideItsEffectiveWindow) {
  Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, DATAEFEITO) "
      "VALUES (1, 1, :D, 1, 1, 3500, :E)",
      pl::VarArrayOf({D(2024, 2, 1), D(2024, 2, 1)}));
  Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, DATAEFEITO) "
      "VALUES (1, 1, :D, 1, 1, 3200, :E)",
      pl::VarArrayOf({D(2024, 3, 5), D(2024, 1, 1)}));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  calc.CarregarCursorValidacaoFuncSalario();
  pl::TnClientDataSet& v = *calc.Container().FcurFuncSalarioValidacao;
  ASSERT_EQ(v.RecordCount(), 1);
  EXPECT_EQ(v.FieldByName("CODIGOFUNCCONTR")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(v.FieldByName("VALORSALANTERIOR")->AsFloat(), 3500);
  EXPECT_DOUBLE_EQ(v.FieldByName("VALORSALATUAL")->AsFloat(), 3200);
}

// The salary row each of the three salary cursors picks per contract: the
// latest date up to the reference, the greatest SEQ on that date, reduction
// motives out where the kind of calculation asks, rows after the period never.
TEST_P(CasosCarregar, SalaryCursorsPickTheLatestRowAndTheGreatestSeqOfItsDate) {
  Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (5, 'Redução de jornada', 5)");
  TContratoTeste futuro;
  // Part of every run below, but admitted only in May 2024, after the period. No expected list
  // holds a row for it: a contract without a salary up to the reference date is left out, not
  // returned empty.
  futuro.Contrato = 3;
  futuro.DataAdm = pl::EncodeDate(2024, 5, 1);
  fab_.Contrato(futuro);
  struct TSalario {
    int contrato;
    pl::Variant data;
    int seq;
    double valor;
    pl::Variant efeito, motivo;
  };
  const pl::Variant nulo;
  // Each row tests one rule of choice: two sequences on the same day (5 March), a salary after the
  // period (April, even though its effect date is in March), and a reduction that shares its date
  // with an ordinary change (10 March), where leaving it out must uncover SEQ 1 and not an older
  // date.
  const TSalario salarios[] = {
      {1, D(2024, 2, 1), 1, 3500, D(2024, 2, 1), nulo},
      {1, D(2024, 3, 5), 1, 3200, D(2024, 1, 1), nulo},  // a decrease, then mended the same day
      {1, D(2024, 3, 5), 2, 3300, D(2024, 1, 1), nulo},
      {1, D(2024, 4, 1), 1, 5000, D(2024, 3, 1), nulo},  // after the period
      {2, D(2024, 3, 10), 1, 16.00, nulo, nulo},
      {2, D(2024, 3, 10), 2, 12.00, nulo, pl::Variant(5)},  // reduction on the same date
  };
  for (const auto& f : salarios)
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, DATAEFEITO, "
        "CODIGOMOTIVO) VALUES (1, :F, :D, :S, :T, :V, :E, :M)",
        pl::VarArrayOf({f.contrato, f.data, f.seq, f.contrato == 2 ? 5 : 1, f.valor, f.efeito, f.motivo}));

  // "contract date seq value" of every row, in the cursor's order.
  auto linhas = [](pl::TnClientDataSet& ds) {
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      const pl::TDateTime d = ds.FieldByName("DATAINICIAL")->AsDateTime();
      // The date becomes a number such as 20240305 and the salary whole cents, 3300.00 giving
      // 330000. Rounding rather than cutting keeps a value stored a hair below its cent from
      // losing one.
      r.push_back(std::to_string(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger()) + " " +
                  std::to_string(pl::YearOf(d) * 10000 + pl::MonthOf(d) * 100 + pl::DayOf(d)) + " " +
                  std::to_string(ds.FieldByName("SEQ")->AsInteger()) + " " +
                  std::to_string(std::llround(ds.FieldByName("VALORSAL")->AsFloat() * 100)));
    }
    return r;
  };
  // One text per contract whose salary fell: contract, earlier salary and present salary, in
  // cents. The present one is that of the greatest SEQ, so 5 March yields 3500 against 3300, not
  // against the 3200 mended that day.
  auto validacao = [](pl::TnClientDataSet& ds) {
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r.push_back(std::to_string(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger()) + " " +
                  std::to_string(std::llround(ds.FieldByName("VALORSALANTERIOR")->AsFloat() * 100)) + " " +
                  std::to_string(std::llround(ds.FieldByName("VALORSALATUAL")->AsFloat() * 100)));
    return r;
  };
  using L = std::vector<std::string>;
  struct TCaso {
    const char* nome;
    int tipo;
    bool provisao;
    pl::TDateTime inicio;  // 0: the competence
    L salario, semReducao, anteriorMaior;
  };
  // For the vacation cases the limit is the start date and not the period's end. From 6 March,
  // contract 2's changes of the 10th are out and its 15.50 of 2020 returns; from 4 March, contract
  // 1's changes of the 5th are out too, leaving 3500 and no decrease to report.
  const TCaso casos[] = {
      {"folha mensal: a redução conta", 1, false, 0, {"1 20240305 2 330000", "2 20240310 2 1200"},
       {"1 20240305 2 330000", "2 20240310 1 1600"}, {"1 350000 330000"}},
      {"13º salário: a redução fica fora", 21, false, 0, {"1 20240305 2 330000", "2 20240310 1 1600"},
       {"1 20240305 2 330000", "2 20240310 1 1600"}, {"1 350000 330000"}},
      {"provisão: a redução fica fora", 1, true, 0, {"1 20240305 2 330000", "2 20240310 1 1600"},
       {"1 20240305 2 330000", "2 20240310 1 1600"}, {"1 350000 330000"}},
      {"férias: até o início do gozo", 50, false, pl::EncodeDate(2024, 3, 6),
       {"1 20240305 2 330000", "2 20200101 1 1550"}, {"1 20240305 2 330000", "2 20200101 1 1550"},
       {"1 350000 330000"}},
      {"férias antes das alterações", 50, false, pl::EncodeDate(2024, 3, 4),
       {"1 20240201 1 350000", "2 20200101 1 1550"}, {"1 20240201 1 350000", "2 20200101 1 1550"}, {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TmoxOCalculo& calc = Calculo(caso.tipo, pl::EncodeDate(2024, 3, 1), {1, 2, 3});
    calc.Container().FCalculandoProvisao = caso.provisao;
    // Moves the start date alone; competence and final date stay those of March, so a difference
    // in the result comes from the start date.
    if (caso.inicio != 0) calc.Container().FDataInicial = caso.inicio;
    calc.CarregarCursorFuncSalario();
    calc.CarregarCursorFuncSalarioReducao();
    calc.CarregarCursorValidacaoFuncSalario();
    EXPECT_EQ(linhas(*calc.Container().FcurFuncSalario), caso.salario);
    EXPECT_EQ(linhas(*calc.Container().FcurFuncSalarioSemReducao), caso.semReducao);
    EXPECT_EQ(validacao(*calc.Container().FcurFuncSalarioValidacao), caso.anteriorMaior);
  }
}

TEST_P(CasosCarregar, SelectionAndContractTypeCursorsComeFromStoredQueries) {
  // Both contracts are in selection 4, but contract 2 left it in February 2024. For the competence
  // of March only contract 1 remains, its membership having no final competence.
  Sql("INSERT INTO SELECAO (CODIGOSELECAO, TIPOSELECAO, CONSIDERAR) VALUES (4, 1, 1)");
  Sql("INSERT INTO FUNCSELECAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSELECAO, COMPETINICIAL) VALUES (1, 1, 4, :D)",
      D(2024, 1, 1));
  Sql("INSERT INTO FUNCSELECAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSELECAO, COMPETINICIAL, COMPETFINAL) "
      "VALUES (1, 2, 4, :D, :F)",
      pl::VarArrayOf({D(2023, 1, 1), D(2024, 2, 1)}));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  calc.CarregarCursorFuncSelecao();
  calc.CarregarCursorTipoContrato();
  calc.CarregarCursorSelecao();
  TCalculoContainer& c = calc.Container();
  EXPECT_EQ(Coluna(*c.FcurFuncSelecao, "CODIGOFUNCCONTR"), (std::vector<int>{1}));
  EXPECT_EQ(Coluna(*c.FcurTipoContrato, "CODIGOTIPOCONTR"), (std::vector<int>{1}));
  EXPECT_EQ(c.FcurTipoContrato->FieldCount(), 15);
  EXPECT_EQ(Coluna(*c.FcurSelecao, "CODIGOSELECAO"), (std::vector<int>{4}));
  // Each of the three loaders above adds one to the count of open cursors.
  EXPECT_EQ(c.FCursoreAbertos, 3);
}

// ---- Cursor SQL library --------------------------------------------------------------------

TEST_P(CasosCarregar, DecemberPayrollAndTerminationsAlsoTakeTheHoursOfTheScheduleBeforeAReduction) {
  Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (1, 'Admissão', 0)");
  Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (5, 'Redução de jornada', 5)");
  // Hour and schedule share the same number, so the hour codes in the result tell which schedules
  // were read.
  for (int h : {1, 2}) {
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (:H, 1)", pl::Variant(h));
    Sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA) VALUES (:H, 1, '08:00:00', "
        "'12:00:00')",
        pl::Variant(h));
    Sql("INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL) VALUES (:E, 13200)", pl::Variant(h));
    Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO, TURNO) VALUES (:E, :D, :H, 2)",
        pl::VarArrayOf({h, D(2023, 1, 2), h}));
  }
  // Schedule 1 before the reduction, schedule 2 from the reduction on.
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, CODIGOMOTIVO) "
      "VALUES (1, 1, :D, 1, 1)",
      D(2023, 6, 1));
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, CODIGOMOTIVO) "
      "VALUES (1, 1, :D, 2, 5)",
      D(2023, 10, 1));
  struct TCaso {
    int tipo;
    pl::TDateTime compet;
    std::vector<int> horarios;
  };
  // The reduction starts in October 2023. A monthly payroll of November sees the reduced schedule
  // 2 alone; December's, and a calculation of kind 60 in any of these months, needs schedule 1 as
  // well. The 13th salary passes over the reduction and sees only schedule 1.
  const TCaso casos[] = {
      {1, pl::EncodeDate(2023, 12, 1), {1, 2}},
      {1, pl::EncodeDate(2023, 11, 1), {2}},
      {60, pl::EncodeDate(2023, 11, 1), {1, 2}},
      {21, pl::EncodeDate(2023, 12, 1), {1}},  // 13th salary: reduction schedules left out
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.tipo) + " " + pl::DateToStr(caso.compet));
    TmoxOCalculo& calc = Calculo(caso.tipo, caso.compet, {1});
    calc.CarregarCursorHorario();
    EXPECT_EQ(Coluna(*calc.Container().FcurHorario, "CODIGOHORARIO"), caso.horarios);
    EXPECT_EQ(calc.Container().FcurHorario->FieldCount(), 8);
  }
}

TEST_P(CasosCarregar, HoursAndDaysOfEveryScheduleInForceInThePeriodWeeksComeOnce) {
  // Hours 1 (two intervals), 2, 3 and 4 (no intervals); schedule 1 works
  // hours 1 and 2, schedules 2, 3 and 4 the hours of their own number.
  fab_.HorariosEEscalas();
  // Contract 1: schedule 3, replaced by 1 before the period, then 4 within
  // its weeks (the period of March 2024 runs from Monday 26 February to
  // Sunday 31 March). Contract 2: schedule 1 as well, and 2 only after the
  // period.
  const struct {
    int contrato;
    pl::Variant inicio;
    int escala;
  } historico[] = {{1, D(2023, 1, 1), 3}, {1, D(2023, 6, 1), 1}, {1, D(2024, 3, 13), 4},
                   {2, D(2023, 2, 1), 1}, {2, D(2024, 4, 2), 2}};
  for (const auto& h : historico)
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, :F, :D, :E)",
        pl::VarArrayOf({h.contrato, h.inicio, h.escala}));

  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  calc.CarregarCursorHorario();
  pl::TnClientDataSet& horarios = *calc.Container().FcurHorario;
  // Schedule 1 serves both contracts, yet its hours 1 and 2 come once. Hour 1 gives a row per
  // interval; hour 4 has none and still gives one row, with a null SEQ that reads as 0. Hour 3 is
  // absent because its schedule was replaced in June 2023.
  EXPECT_EQ(Coluna(horarios, "CODIGOHORARIO"), (std::vector<int>{1, 1, 2, 4}));
  EXPECT_EQ(Coluna(horarios, "SEQ"), (std::vector<int>{1, 2, 1, 0}));
  horarios.Last();
  EXPECT_TRUE(horarios.FieldByName("SEQ")->IsNull());

  // The cursor of schedule days has no loader called here, so its text is run directly. Schedule 1
  // brings hours 1 and 2, schedule 4 brings hour 4, and schedule 2, in force from 2 April, stays
  // out.
  auto escala = calc.ExecutarSQLTemp(calc.CalculoSQLCursores->PegarSQLCursorEscala(), "Escala", pl::Variant(), true,
                                     false, {});
  EXPECT_EQ(Coluna(*escala, "CODIGOESCALA"), (std::vector<int>{1, 1, 4}));
  EXPECT_EQ(Coluna(*escala, "CODIGOHORARIO"), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(escala->FieldCount(), 10);
}

TEST_P(CasosCarregar, JudicialPensionMustCoverTheLastDayOfTheCompetenceMonth) {
  struct TPensao {
    int benef;
    pl::Variant inicio, fim;
  };
  // The test date is 31 March 2024. Pension 1 is dropped although it was in force for most of the
  // month, pension 2 ends on that very day and counts, and null dates leave pension 3 open at both
  // ends.
  const TPensao pensoes[] = {
      {1, D(2023, 1, 1), D(2024, 3, 20)},  // ends on the 20th: not loaded
      {2, D(2023, 1, 1), D(2024, 3, 31)},
      {3, pl::Variant::Null(), pl::Variant::Null()},
      {4, D(2024, 4, 1), pl::Variant::Null()},  // starts after the month
  };
  for (const auto& p : pensoes)
    Sql("INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, TIPOPGTO, DATAINICIAL, DATAFINAL) "
        "VALUES (1, 1, :B, 1, :I, :F)",
        pl::VarArrayOf({p.benef, p.inicio, p.fim}));
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  auto ds = calc.ExecutarSQLTemp(calc.CalculoSQLCursores->PegarSQLCursorPensaoJud(), "PensaoJud", pl::Variant(), true,
                                 false, {});
  EXPECT_EQ(Coluna(*ds, "CODIGOBENEF"), (std::vector<int>{2, 3}));
  EXPECT_EQ(ds->FieldCount(), 14);
}

TEST_P(CasosCarregar, ProcessIncidencesOfASimulationOnlyFromProcessesWithoutEnd) {
  // In this data a process without end carries this date instead of a null, so its final date lies
  // before its initial one.
  const pl::Variant semFim = D(1899, 12, 31);
  struct TProcesso {
    int codigo;
    pl::Variant inicio, fim;
  };
  for (const TProcesso& p : {TProcesso{1, D(2020, 1, 1), semFim}, TProcesso{2, D(2020, 1, 1), D(2030, 1, 1)}}) {
    Sql("INSERT INTO PROCESSOJUDADM (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, DATAINICIALVAL, DATAFINALVAL) "
        "VALUES (1, :P, :I, :F)",
        pl::VarArrayOf({p.codigo, p.inicio, p.fim}));
    Sql("INSERT INTO EVENTOPROCESSO (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, TIPOINCIDENCIA, DATAINICIAL, "
        "ABRANGENCIADECISAO) VALUES (1, :P, 2, :D, 1)",
        pl::VarArrayOf({p.codigo, D(2021, 1, 1)}));
    Sql("INSERT INTO EVENTOPROCESSODET (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, TIPOINCIDENCIA, DATAINICIAL, "
        "CODIGOEVENTO, INCIDFERIAS) VALUES (1, :P, 2, :D, :E, 0)",
        pl::VarArrayOf({p.codigo, D(2021, 1, 1), 700 + p.codigo}));
  }
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  struct TCaso {
    int simulado;
    std::vector<int> eventos;
  };
  // The two settings split the processes: with 3 only the one without end is read, event 701; with
  // 0 only the one valid until 2030, event 702. The kind of simulation is an argument of the text,
  // so a single calculation serves both cases.
  for (const TCaso& caso : {TCaso{3, {701}}, TCaso{0, {702}}}) {
    SCOPED_TRACE(caso.simulado);
    // The text comes with a placeholder for the run's id, which has to be filled in before it can
    // be executed.
    const std::string sql = pl::Format(
        calc.CalculoSQLCursores->PegarSQLCursorEventoProcesso(pl::EncodeDate(2024, 3, 31), caso.simulado),
        {calc.FIDCalculo});
    auto ds = pl::ExecutarSQL(sql);
    EXPECT_EQ(Coluna(*ds, "CODIGOEVENTO"), caso.eventos);
  }
}

TEST_P(CasosCarregar, IntermittentHoursHistoryTakesTheStatusAndPeriodOfTheRun) {
  for (int convocacao : {1, 2})
    Sql("INSERT INTO FUNCCONTRINTERMHSCALC (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, STATUS) "
        "VALUES (1, 1, :C, :D, 0)",
        pl::VarArrayOf({convocacao, D(2024, 3, 1)}));
  // Convocation 1 paid in two sequences, convocation 2 not in the run.
  for (int seq : {1, 2})
    Sql("INSERT INTO RECIBOINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
        "SEQRECIBOINTERMITENTE) VALUES (1, 1, 1, :D, :S)",
        pl::VarArrayOf({D(2024, 3, 1), seq}));
  TmoxOCalculo& calc = Calculo(40, pl::EncodeDate(2024, 3, 1), {1});
  // The condition is pasted into the update, so it must use the aliases TMP and RI of that text.
  // It ties the update to this run and to convocation 1, whose two receipts must lead to one
  // updated history row; convocation 2 keeps status 0.
  const std::string onde = " WHERE TMP.IDCALCULO = " + std::to_string(calc.FIDCalculo) + " AND RI.CODIGOCONVOCACAO = 1";
  struct TCaso {
    int status, periodo;
    pl::Variant esperadoPeriodo;
  };
  // The second case runs over the result of the first: period 0 must be stored as null, wiping out
  // the 9 written just before, and not as a zero.
  for (const TCaso& caso : {TCaso{2, 9, pl::Variant(9)}, TCaso{1, 0, pl::Variant::Null()}}) {
    Sql(pl::Format(calc.CalculoSQLCursores->PegarSQLAtualizarHistoricoCalculoIntermitente(),
                   {caso.status, caso.periodo, onde}));
    auto ds = pl::ExecutarSQL("SELECT CODIGOCONVOCACAO, STATUS, CODIGOPERCALCULO FROM FUNCCONTRINTERMHSCALC ORDER BY 1");
    EXPECT_EQ(Coluna(*ds, "STATUS"), (std::vector<int>{caso.status, 0}));
    ds->First();
    EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->IsNull(), caso.esperadoPeriodo.IsNull());
    if (!caso.esperadoPeriodo.IsNull()) { EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), caso.periodo); }
  }
}

// The recorded worker's history only: the other intermittent worker of the
// run keeps its status until its own calculation is recorded.
TEST_P(CasosCarregar, IntermittentHistoryOfTheRecordedWorkerOnly) {
  for (int contrato : {1, 2}) {
    Sql("INSERT INTO FUNCCONTRINTERMHSCALC (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, STATUS) "
        "VALUES (1, :F, 1, :D, 0)",
        pl::VarArrayOf({contrato, D(2024, 3, 1)}));
    Sql("INSERT INTO RECIBOINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
        "SEQRECIBOINTERMITENTE) VALUES (1, :F, 1, :D, 1)",
        pl::VarArrayOf({contrato, D(2024, 3, 1)}));
  }
  TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2024, 3, 1));
  TCalculoContainer& c = calc.Container();
  // The employee cursor's row of contract 1; column 46 is the eSocial category.
  c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
  // Only the position matters here, hence the invented names: 47 integer columns are the fewest
  // that make index 46 exist.
  for (int i = 0; i <= 46; ++i) c.FcurFuncionario->AddField("C" + std::to_string(i), pl::ftInteger);
  c.FcurFuncionario->CreateDataSet();
  std::vector<pl::Variant> linha(47, pl::Variant(0));
  c.FcurFuncionario->AppendRecord(linha);
  // Company and contract name the worker whose calculation is being recorded. Contract 2 is in the
  // same run, so a filter by run id alone would update it too.
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 1;
  c.FCodigoPerCalc = 9;
  auto status = [] {
    return Coluna(*pl::ExecutarSQL("SELECT STATUS FROM FUNCCONTRINTERMHSCALC ORDER BY CODIGOFUNCCONTR"), "STATUS");
  };
  struct TCaso {
    int categoria, convocacao;
    std::vector<int> esperado;
  };
  // Status carries over from case to case, so the order matters: category 101 comes first, while
  // both rows are still 0, and must leave them so. Category 111 then sets contract 1 to 2 with a
  // convocation and to 3 without one, contract 2 staying at 0 throughout.
  for (const TCaso& caso : {TCaso{101, 1, {0, 0}}, TCaso{111, 1, {2, 0}}, TCaso{111, 0, {3, 0}}}) {
    SCOPED_TRACE(caso.categoria * 10 + caso.convocacao);
    c.FcurFuncionario->Edit();
    c.FcurFuncionario->Fields(46)->SetAsInteger(caso.categoria);
    c.FcurFuncionario->Post();
    c.FcodigoConvocacao = caso.convocacao;
    calc.AtualizarHistoricoCalculoIntermitente();
    EXPECT_EQ(status(), caso.esperado);
  }
  auto periodo = pl::ExecutarSQL("SELECT CODIGOPERCALCULO FROM FUNCCONTRINTERMHSCALC WHERE CODIGOFUNCCONTR = 1");
  EXPECT_EQ(periodo->Fields(0)->AsInteger(), 9);
}

// Every text of the library runs on the database under the settings that
// change it.
TEST_P(CasosCarregar, EveryCursorTextRunsUnderEachKindOfCalculation) {
  struct TAjuste {
    const char* nome;
    std::function<void(TCalculoContainer&)> ajustar;
  };
  // Each setting takes the December 2023 run down another branch of the texts. The first changes
  // nothing, since a monthly payroll of December is itself the case that also reads the schedule
  // before a reduction.
  const TAjuste ajustes[] = {
      {"folha mensal de dezembro", [](TCalculoContainer&) {}},
      {"dissídio coletivo", [](TCalculoContainer& c) { c.FCodigoTipoCalc = 6; c.FTipoDctoCompl = 3; }},
      {"segundo recibo de férias", [](TCalculoContainer& c) { c.FCodigoTipoCalc = 50; c.FSeqReciboFerias = 2; }},
      {"13º salário na provisão", [](TCalculoContainer& c) { c.FCodigoTipoCalc = 21; c.FCalculandoProvisao = true; }},
      {"rascunho de dissídio pela data de efeito",
       [](TCalculoContainer& c) {
         c.FCodigoTipoCalc = 5;
         c.FTipoDctoCompl = 3;
         c.FConsiderarHistoricoSalario = 1;
         c.FDataHomolog = pl::EncodeDate(2023, 11, 20);
         c.FDataAlteracao = pl::EncodeDate(2023, 12, 10);
       }},
      {"acordo sindical", [](TCalculoContainer& c) { c.FCodigoTipoCalc = 61; c.FCodigoSindDissidioEmp = 3; }},
      {"professor", [](TCalculoContainer& c) { c.FUtilCalcProfNovo = true; }},
  };
  for (const auto& a : ajustes) {
    SCOPED_TRACE(a.nome);
    TmoxOCalculo& calc = Calculo(1, pl::EncodeDate(2023, 12, 1));
    a.ajustar(calc.Container());
    TnMoxCalculoSQLCursores& s = *calc.CalculoSQLCursores;
    // The rows returned are not looked at; what counts is that the database accepts the text. A
    // failure is reported with the whole SQL, and the loop goes on to the next text.
    for (const std::string& texto :
         {s.PegarSQLCursorFuncSalario(), s.PegarSQLCursorFuncSalarioSemReducao(),
          s.PegarSQLCursorFuncionarioSalarioAnteriorMaiorQueAtual(), s.PegarSQLCursorHorario(),
          s.PegarSQLCursorMediasReducao(), s.PegarSQLCursorPensaoJud(), s.PegarSQLCursorPensaoJudEv(),
          s.PegarSQLCursorEscala(), s.PegarSQLCursorFuncEscala(), s.PegarSQLCursorFuncEscalaSemReducao(),
          s.PegarSQLCursorEventoFixo(), s.PegarSQLCursorEventoProcesso(pl::EncodeDate(2023, 12, 31), 0)})
      EXPECT_EQ(MensagemDe([&] { calc.ExecutarSQLTemp(texto, "Texto", pl::Variant(), true, false, {}); }), "")
          << texto;
  }
}

}  // namespace teste
