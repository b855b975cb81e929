// Leave months, teacher days of the month, days paid in a termination month
// and the choice between paying monthly-paid employees by the days of the
// month or by the difference of days.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using namespace teste_container;
using pl::EncodeDate;
using pl::Variant;

// A cursor of `n` integer columns C0..C(n-1) with one row (others 0).
std::unique_ptr<pl::TnClientDataSet> Linha(int n, const std::map<int, Variant>& valores,
                                           const std::map<int, pl::TFieldType>& tipos = {}) {
  // A position missing from tipos stays integer, so a date must be listed in both maps, as
  // Admissao does with position 4.
  std::vector<TColuna> colunas;
  for (int i = 0; i < n; ++i) {
    auto t = tipos.find(i);
    colunas.push_back({"C" + std::to_string(i), t != tipos.end() ? t->second : pl::ftInteger});
  }
  std::vector<Variant> linha(n, Variant(0));
  // The index is not checked, so each key in valores has to be below n. A new column number in a
  // test may also need a wider row.
  for (const auto& [i, v] : valores) linha[i] = v;
  return Cursor(colunas, {linha});
}

// Employee 7 of company 1 in the normal payroll of March 2024, admitted long before the period.
// GoogleTest builds a new fixture for each test, so changes to c do not pass from one test to
// another, but they do pass from one table case to the next inside a test.
class PagamentoDiasMes : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = EncodeDate(2024, 3, 1);
    c.FDataInicial = EncodeDate(2024, 3, 1);
    c.FDataFinal = EncodeDate(2024, 3, 31);
    Admissao(EncodeDate(2020, 1, 6));
  }
  void Admissao(pl::TDateTime d) { c.FcurFuncionario = Linha(12, {{4, D(d)}}, {{4, pl::ftDateTime}}); }
  // Replaces the whole configuration row: a column not named in this call goes back to 0, whatever
  // an earlier call gave it. Columns that a rule reads together must therefore be passed in one
  // call.
  void Configuracao(const std::map<int, Variant>& valores) { c.FcurCfgEmpresaMox = Linha(40, valores); }
  TCalculoContainer c;
};

// One leave covers all of March with 15 in DIASLICMEDICA and "0" in TEMPOSERVICO, so 31 - 15 = 16
// days are left before situation 10 is looked at.
TEST_F(PagamentoDiasMes, CompanyPaidDaysOfAMedicalLeaveTakenBackOnlyUnderSituation10) {
  // Not counting as service time: the days after the 15 paid by the company.
  c.FcurAfastTempoServ = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAAFAST", pl::ftDateTime},
                                 {"DATATERMINO", pl::ftDateTime}, {"DIASLICMEDICA"}, {"TIPOSIT", pl::ftString},
                                 {"TEMPOSERVICO", pl::ftString}},
                                {{1, 7, D(EncodeDate(2024, 3, 1)), D(EncodeDate(2024, 3, 31)), 15, "03", "0"}},
                                "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST");
  struct TCaso {
    const char* nome;
    bool situacao10;
    int coluna4;
    int dias;
  };
  // 16/03 to 31/03 are 16 days; situation 10 without column 4 takes back the
  // days from the leave start to the end of the paid days (01/03 to 16/03).
  const TCaso casos[] = {
      {"sem a situação 10", false, 0, 16},
      {"situação 10 que conta os dias pagos", true, 1, 16},
      {"situação 10 que não conta os dias pagos", true, 0, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The first case has no situation cursor at all, rather than a cursor without row 10, so it
    // also covers a null FcurSituacao.
    c.FcurSituacao = caso.situacao10 ? Cursor({{"CODIGOSITUACAO"}, {"C1"}, {"C2"}, {"C3"}, {"C4"}},
                                              {{10, 0, 0, 0, caso.coluna4}}, "CODIGOSITUACAO")
                                     : nullptr;
    EXPECT_EQ(c.CalcularDiasAfastamento(EncodeDate(2024, 3, 1)), caso.dias);
  }
}

// The start date decides whether a leave belongs to the period: the first row ends in March 2023,
// inside it, yet adds nothing because it starts in 2022. Value 3 in position 14 marks the leaves
// that count; value 1 does not.
TEST_F(PagamentoDiasMes, MonthsOfLeaveThatLoseTheVacation) {
  std::vector<TColuna> colunas;
  // Rows are filled by position, so all 21 columns must exist in this order. The two key columns
  // need their real names because the cursor index refers to them.
  for (int i = 0; i < 21; ++i) colunas.push_back({"C" + std::to_string(i)});
  colunas[0].Nome = "CODIGOEMPRESA";
  colunas[1].Nome = "CODIGOFUNCCONTR";
  colunas[2] = {"DATAAFAST", pl::ftDateTime};
  colunas[8] = {"DATATERMINO", pl::ftDateTime};
  // fim is a Variant and not a date so that an open leave can be given as an empty value.
  auto linha = [](pl::TDateTime inicio, Variant fim, int perdeFerias) {
    std::vector<Variant> l(21, Variant(0));
    l[0] = 1;
    l[1] = 7;
    l[2] = D(inicio);
    l[8] = fim;
    l[14] = perdeFerias;
    return l;
  };
  c.FcurAfastamento = Cursor(colunas,
                             {// before the acquisition period: not counted
                              linha(EncodeDate(2022, 11, 1), D(EncodeDate(2023, 3, 1)), 3),
                              // three months (the platform's month difference: whole
                              // average months)
                              linha(EncodeDate(2023, 2, 1), D(EncodeDate(2023, 5, 15)), 3),
                              // does not lose the vacation
                              linha(EncodeDate(2023, 6, 1), D(EncodeDate(2023, 9, 1)), 1),
                              // no end: up to the vacation start (two months)
                              linha(EncodeDate(2024, 1, 5), Variant(), 3)},
                             "CODIGOEMPRESA;CODIGOFUNCCONTR");
  // From 01/02 to 15/05/2023 there are 103 days, 3.4 average months, counted as 3. The open leave
  // runs from 05/01 to 20/03/2024, 75 days or 2.5 months, counted as 2. Together they give 5.
  EXPECT_EQ(c.PegarMesesAfastado(EncodeDate(2023, 1, 1), EncodeDate(2024, 3, 20)), 5);
  // The rows all belong to contract 7, so another current employee in the container gets 0.
  c.FCodigoFuncContr = 8;
  EXPECT_EQ(c.PegarMesesAfastado(EncodeDate(2023, 1, 1), EncodeDate(2024, 3, 20)), 0);
}

// The flag comes first: without it the result is 0 even with 3 in column 31. Value 3 then fixes
// the month at 30 days, while value 1 uses the real length, 29 in February 2024. The civil month
// raises that February to 30 but leaves March at 31.
TEST_F(PagamentoDiasMes, TeacherDaysOfTheMonth) {
  struct TCaso {
    const char* nome;
    bool profNovo;
    int escalaMensalProf;
    pl::TDateTime compet;
    bool mesCivil;
    int dias;
  };
  const TCaso casos[] = {
      {"sem o cálculo novo de professor", false, 3, EncodeDate(2024, 3, 1), false, 0},
      {"escala mensal 3", true, 3, EncodeDate(2024, 2, 1), false, 30},
      {"fevereiro", true, 1, EncodeDate(2024, 2, 1), false, 29},
      {"fevereiro no mês civil", true, 1, EncodeDate(2024, 2, 1), true, 30},
      {"março no mês civil", true, 1, EncodeDate(2024, 3, 1), true, 31},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    c.FUtilCalcProfNovo = caso.profNovo;
    Configuracao({{31, caso.escalaMensalProf}});
    EXPECT_EQ(c.PegarDiasDoMesProf(caso.compet, caso.mesCivil), caso.dias);
  }
}

// For a monthly salary 13210 / 30 = 440.33, kept as 440 whole minutes. Value 2 in column 20 gives
// the same 440 although March has 31 days, so the divisor stays 30. Value 1 takes the 480 of the
// daily workload instead, and salary type 5 gets 480 even with column 20 at 2.
TEST_F(PagamentoDiasMes, HoursOfADayPaidInTheTerminationMonth) {
  // Monthly workload 13210 minutes, 480 a day.
  c.FcurEscala = Linha(5, {{2, 13210}, {4, 480}});
  struct TCaso {
    const char* nome;
    int tipoSalario;
    int pgtoDemMens;
    int esperado;
  };
  const TCaso casos[] = {
      {"horista", 5, 2, 480},
      {"mensalista pela jornada diária", 1, 1, 480},
      {"mensalista pelos dias do mês", 1, 2, 440},
      {"mensalista por trinta dias", 1, 0, 440},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    c.FcurFuncSalario = Linha(4, {{2, caso.tipoSalario}});
    Configuracao({{20, caso.pgtoDemMens}});
    EXPECT_EQ(c.PegarDiasPgtoMesRescisao(), caso.esperado);
  }
}

// Every rule of payment by the days of the month over one table of
// situations.
TEST_F(PagamentoDiasMes, PaymentByTheDaysOfTheMonthOrByTheDifferenceOfDays) {
  // The defaults describe an employee admitted years ago with no leave, vacation or schedule
  // change, so each case states only what differs. Expected values left unset would be false and
  // 0.
  struct TCaso {
    const char* nome;
    std::uint8_t tipo = tncfNormal;
    pl::TDateTime admissao = EncodeDate(2020, 1, 6);
    bool inicioFimAfast = false, ferias = false, trocouEscala = false;
    double diasFeriasMes = 0;
    int pgtoAdm = 1, pgtoDem = 1, pagAfast = 1, escalaProf = 1, sindicato = 0;
    // Expected: adm, afast, afastProf, afastDif, feriasDias, feriasDif, paga
    bool adm, afast, afastProf, afastDif, feriasDias, feriasDif;
    int paga;
  };
  std::vector<TCaso> casos;
  // The reference points into the vector and the next push_back may move the elements. Each case
  // therefore lives in its own block and finishes with k before another one is added.
  auto caso = [&](const char* nome) -> TCaso& {
    casos.push_back(TCaso{});
    casos.back().nome = nome;
    return casos.back();
  };
  {
    // Admission on 11/03 falls after the period start, so column 3 decides and the result is 2
    // although column 29 holds 1.
    TCaso& k = caso("admitido no mês, admissão pelos dias do mês");
    k.admissao = EncodeDate(2024, 3, 11);
    k.pgtoAdm = 2;
    k.adm = true, k.afast = false, k.afastProf = false, k.afastDif = false, k.feriasDias = false,
    k.feriasDif = false, k.paga = 2;
  }
  {
    // An admission on the first day leaves no unpaid days before it, so column 3 is ignored and
    // the 3 of column 29 comes back.
    TCaso& k = caso("admitido no primeiro dia do período");
    k.admissao = EncodeDate(2024, 3, 1);
    k.pgtoAdm = 2;
    k.pagAfast = 3;
    k.adm = false, k.afast = false, k.afastProf = false, k.afastDif = false, k.feriasDias = false,
    k.feriasDif = false, k.paga = 3;
  }
  {
    TCaso& k = caso("afastamento pelos dias do mês");
    k.inicioFimAfast = true;
    k.pagAfast = 2;
    k.adm = false, k.afast = true, k.afastProf = false, k.afastDif = false, k.feriasDias = false,
    k.feriasDif = false, k.paga = 2;
  }
  {
    // With a schedule change and 2 in column 31, the teacher rule replaces the plain
    // days-of-the-month rule, and the payment form becomes 1 although column 29 holds 2.
    TCaso& k = caso("afastamento com troca de escala");
    k.inicioFimAfast = true;
    k.pagAfast = 2;
    k.escalaProf = 2;
    k.trocouEscala = true;
    k.adm = false, k.afast = false, k.afastProf = true, k.afastDif = false, k.feriasDias = false,
    k.feriasDif = false, k.paga = 1;
  }
  {
    TCaso& k = caso("afastamento pela diferença de dias");
    k.inicioFimAfast = true;
    k.pagAfast = 1;
    k.adm = false, k.afast = false, k.afastProf = false, k.afastDif = true, k.feriasDias = false,
    k.feriasDif = false, k.paga = 1;
  }
  {
    // Vacation wins over leave: the default 1 in column 29 would turn on the difference rule for
    // the leave, but every leave rule stays off and the union's column 3 chooses the form.
    TCaso& k = caso("afastamento e férias no mês");
    k.inicioFimAfast = true;
    k.ferias = true;
    k.diasFeriasMes = 10;
    k.sindicato = 4;  // monthly payroll: vacation by the days of the month
    k.adm = false, k.afast = false, k.afastProf = false, k.afastDif = false, k.feriasDias = true,
    k.feriasDif = false, k.paga = 2;
  }
  {
    TCaso& k = caso("férias pela diferença de dias");
    k.ferias = true;
    k.diasFeriasMes = 10;
    k.sindicato = 5;
    k.adm = false, k.afast = false, k.afastProf = false, k.afastDif = false, k.feriasDias = false,
    k.feriasDif = true, k.paga = 4;
  }
  {
    // In a termination the leave rules stay off, even with a leave in the month and 2 in columns
    // 29 and 31.
    TCaso& k = caso("rescisão");
    k.tipo = tncfRescisao;
    k.inicioFimAfast = true;
    k.pagAfast = 2;
    k.escalaProf = 2;
    k.pgtoDem = 2;
    k.adm = false, k.afast = false, k.afastProf = false, k.afastDif = false, k.feriasDias = false,
    k.feriasDif = false, k.paga = 2;
  }
  // All cases share one container, so every input is written again in each round; one left out
  // would keep the value of the case before.
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.nome);
    c.FCodigoTipoCalc = k.tipo;
    Admissao(k.admissao);
    // The leave flag is set by hand, so these rules are checked without running the
    // pre-calculation.
    c.FPreCalculo->FTemInicioFimAfastamento = k.inicioFimAfast;
    c.FTemFerias = k.ferias;
    c.FDiasFeriasMes = k.diasFeriasMes;
    c.FTrocouEscalaCompet = k.trocouEscala;
    Configuracao({{3, k.pgtoAdm}, {20, k.pgtoDem}, {29, k.pagAfast}, {31, k.escalaProf}});
    c.curSindicato = Linha(90, {{3, k.sindicato}});
    EXPECT_EQ(c.PgtoAdmMens_DiasMes(), k.adm);
    EXPECT_EQ(c.PgtoAfastMens_DiasMes(), k.afast);
    EXPECT_EQ(c.PgtoAfastMens_DiasMesProf(), k.afastProf);
    EXPECT_EQ(c.PgtoAfastMens_DifDiasMes(), k.afastDif);
    EXPECT_EQ(c.PgtoFeriasMens_DiasMes(), k.feriasDias);
    EXPECT_EQ(c.PgtoFeriasMens_DifDiasMes(), k.feriasDif);
    EXPECT_EQ(c.GetPagaAfastamentoMensalista(), k.paga);
  }
}

// A change counts when a schedule of this employee starts inside the month, unless it is the first
// schedule, starting on the admission date itself.
TEST_F(PagamentoDiasMes, ScheduleChangeInTheCompetence) {
  struct TCaso {
    const char* nome;
    pl::TDateTime admissao;
    std::vector<std::vector<Variant>> escalas;
    bool trocou;
  };
  const TCaso casos[] = {
      {"troca no dia 10", EncodeDate(2020, 1, 6),
       {{1, 7, D(EncodeDate(2020, 1, 6))}, {1, 7, D(EncodeDate(2024, 3, 10))}}, true},
      {"primeira escala da admissão no mês", EncodeDate(2024, 3, 4), {{1, 7, D(EncodeDate(2024, 3, 4))}}, false},
      {"troca no mês anterior", EncodeDate(2020, 1, 6), {{1, 7, D(EncodeDate(2024, 2, 20))}}, false},
      {"troca de outro funcionário", EncodeDate(2020, 1, 6), {{1, 8, D(EncodeDate(2024, 3, 10))}}, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Admissao(caso.admissao);
    c.FcurFuncEscala = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDateTime}}, caso.escalas,
                              "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
    EXPECT_EQ(c.VerificaTrocouEscalaNaCompet(), caso.trocou);
  }
  // Three conditions must hold together: a schedule change, a month of 31 days and 1 in column 37.
  // Each false case breaks one of them.
  struct TCaso31 {
    bool trocou;
    pl::TDateTime compet;
    int forma;
    bool esperado;
  };
  for (const TCaso31& caso : {TCaso31{true, EncodeDate(2024, 3, 1), 1, true},
                              TCaso31{true, EncodeDate(2024, 4, 1), 1, false},
                              TCaso31{true, EncodeDate(2024, 3, 1), 0, false},
                              TCaso31{false, EncodeDate(2024, 3, 1), 1, false}}) {
    c.FTrocouEscalaCompet = caso.trocou;
    // Only FCompet moves to April while the period dates stay in March, so the expected false
    // depends on the length of the month in FCompet.
    c.FCompet = caso.compet;
    Configuracao({{37, caso.forma}});
    EXPECT_EQ(c.TemTrocaEscalaMes31Dias(), caso.esperado) << caso.trocou << pl::DateToStr(caso.compet) << caso.forma;
  }
}

}  // namespace
