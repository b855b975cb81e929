// Teacher hours of the month: class types written off by hand or with a
// schedule change paid by the days each row was valid, the start date for the
// twelfths, and the earlier calculations' hours split between ordinary and
// reduction pay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/services/nmoxOControleHistAulaProf.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;

// One teacher row as the tables below write it. The braces fill it by position: contract, class
// type, start, end, day hours, night hours, status. The same shape feeds the current rows and the
// history rows.
struct TLinhaProf {
  int contrato, tipoAula;
  pl::TDateTime inicio;
  pl::TDateTime fim;  // 0: open
  double diurna, noturna;
  int status;
};

// Turns 0 into an empty Variant, so that an open end reaches the dataset without a date instead of
// as day zero.
pl::Variant Dt(pl::TDateTime d) { return d == 0 ? pl::Variant() : D(d); }

// Builds the current rows, always for company 1. Each start and end is written twice, to the plain
// date and to its PARAAVO twin, so a test can tell which of the two a calculation moved. The
// values go in by position and must keep the order of the column list.
std::unique_ptr<pl::TnClientDataSet> CursorProf(const std::vector<TLinhaProf>& linhas) {
  std::vector<std::vector<pl::Variant>> v;
  for (const auto& l : linhas)
    v.push_back({1, l.contrato, l.tipoAula, Dt(l.inicio), Dt(l.fim), Dt(l.inicio), Dt(l.fim), l.diurna, l.noturna,
                 l.status});
  return Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOPROFTIPOAULA"}, {"DATAINICIAL", pl::ftDate},
                 {"DATAFINAL", pl::ftDate}, {"DATAINICIALPARAAVO", pl::ftDate}, {"DATAFINALPARAAVO", pl::ftDate},
                 {"QTDEHORADIURNA", pl::ftFloat}, {"QTDEHORANOTURNA", pl::ftFloat}, {"STATUS"}},
                v);
}

// Builds the history rows, used for manual write-offs, schedule changes and partial write-offs
// alike. They have no PARAAVO dates and carry a fixed INDICESEMANAL of 4.5.
std::unique_ptr<pl::TnClientDataSet> CursorHistorico(const std::vector<TLinhaProf>& linhas) {
  std::vector<std::vector<pl::Variant>> v;
  for (const auto& l : linhas)
    v.push_back({1, l.contrato, l.tipoAula, Dt(l.inicio), Dt(l.fim), l.diurna, l.noturna, 4.5, l.status});
  return Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOPROFTIPOAULA"}, {"DATAINICIAL", pl::ftDate},
                 {"DATAFINAL", pl::ftDate}, {"QTDEHORADIURNA", pl::ftFloat}, {"QTDEHORANOTURNA", pl::ftFloat},
                 {"INDICESEMANAL", pl::ftFloat}, {"STATUS"}},
                v);
}

// A copy of the values, so a result already read stays the same when Linha moves the cursor again.
struct THoras {
  double diurna, noturna;
  pl::TDateTime inicio, inicioAvo;
};

// Employee 7 of company 1, April 2024 (30 days), new teacher calculation.
class HorasProfessor : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfNormal;
    c.FUtilCalcProfNovo = true;
    c.FCompet = EncodeDate(2024, 4, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = EncodeDate(2024, 4, 30);
  }
  // Sets the rows and their clone together, because the clone is made from the cursor just filled.
  // Setting only one would leave the two disagreeing.
  void Prof(const std::vector<TLinhaProf>& linhas) {
    c.FcurFuncContratoProf = CursorProf(linhas);
    c.FClonecurFuncContratoProf = pl::CloneCDS(*c.FcurFuncContratoProf, false);
  }
  // Hours and dates of the row of the contract and class type.
  THoras Linha(int contrato, int tipoAula, int ocorrencia = 0) {
    pl::TnClientDataSet& p = *c.FcurFuncContratoProf;
    for (p.First(); !p.Eof(); p.Next()) {
      // The counter drops only on a row that matches contract and class type, since the earlier
      // conditions short-circuit. With ocorrencia 1 the first match is skipped and the second
      // returned.
      if (p.FieldByName("CODIGOFUNCCONTR")->AsInteger() != contrato ||
          p.FieldByName("CODIGOPROFTIPOAULA")->AsInteger() != tipoAula || ocorrencia-- > 0)
        continue;
      return {p.FieldByName("QTDEHORADIURNA")->AsFloat(), p.FieldByName("QTDEHORANOTURNA")->AsFloat(),
              p.FieldByName("DATAINICIAL")->AsDateTime(), p.FieldByName("DATAINICIALPARAAVO")->AsDateTime()};
    }
    // The failure doesn't stop the test: the caller gets zeros and goes on to its own checks.
    ADD_FAILURE() << "no row " << contrato << "/" << tipoAula;
    return {};
  }
  // Must stay declared before c, which is a reference into it and is initialised in declaration
  // order.
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
};

TEST_F(HorasProfessor, BaixaManualNoPeriodoProporcionalAosDias) {
  const pl::TDateTime jan = EncodeDate(2024, 1, 1);
  // Type 4 has no write-off at all, and contract 8 repeats the row of type 1, so a calculation
  // that ignored the contract would change it too.
  Prof({{7, 1, EncodeDate(2024, 4, 11), 0, 30, 3, 1},
        {7, 2, jan, EncodeDate(2024, 4, 15), 12, 0, 2},
        {7, 3, jan, 0, 40, 0, 1},
        {7, 4, jan, 0, 10, 0, 1},
        {8, 1, EncodeDate(2024, 4, 11), 0, 30, 3, 1}});
  c.FcurFuncContratoProfBaixaManual = CursorHistorico({
      {7, 1, jan, EncodeDate(2024, 4, 10), 20, 6, 2},
      {7, 2, EncodeDate(2024, 2, 1), EncodeDate(2024, 4, 15), 12, 0, 2},
      {7, 3, jan, EncodeDate(2024, 3, 31), 40, 0, 2},  // written off before the period
  });
  calc.CalcularHorasProporcionalProfessor();

  // 30 h over its 20 days of April, plus the 20 h written off on the 10th over 10 days.
  THoras h = Linha(7, 1);
  // 20 + 6.67 = 26.67 day hours; the night hours below give 2 + 2 = 4.
  EXPECT_NEAR(h.diurna, 30.0 / 30 * 20 + 20.0 / 30 * 10, 1e-9);
  EXPECT_NEAR(h.noturna, 3.0 / 30 * 20 + 6.0 / 30 * 10, 1e-9);
  EXPECT_EQ(h.inicio, jan) << "start moved back to the write-off's";
  EXPECT_EQ(h.inicioAvo, EncodeDate(2024, 4, 11)) << "the twelfths' start is the history control's";
  // A row written off: no hours of its own, the write-off's 15 days.
  h = Linha(7, 2);
  // 12 / 30 x 15 = 6. Counting both the row and its write-off would give 12.
  EXPECT_NEAR(h.diurna, 12.0 / 30 * 15, 1e-9);
  // The write-off starts in February, later than the row, so the row's earlier start stays.
  EXPECT_EQ(h.inicio, jan);
  EXPECT_DOUBLE_EQ(Linha(7, 3).diurna, 40);
  EXPECT_DOUBLE_EQ(Linha(7, 4).diurna, 10);
  EXPECT_DOUBLE_EQ(Linha(8, 1).diurna, 30) << "another employee's row";
}

// The termination on the 20th shortens the month, so the divisor is 20 instead of 30. The result
// is 15 + 10 = 25 hours; dividing by 30 would give 16.67.
TEST_F(HorasProfessor, NaRescisaoOMesTemOsDiasAteADemissao) {
  c.FCodigoTipoCalc = tncfRescisao;
  c.FDataDemFunc = EncodeDate(2024, 4, 20);
  Prof({{7, 1, EncodeDate(2024, 4, 11), EncodeDate(2024, 4, 20), 30, 0, 1}});
  c.FcurFuncContratoProfBaixaManual = CursorHistorico({{7, 1, EncodeDate(2024, 1, 1), EncodeDate(2024, 4, 10), 20, 0, 2}});
  calc.CalcularHorasProporcionalProfessor();
  // 20 days of month: 30 / 20 x 10 days (11th-20th) + 20 / 20 x 10 days.
  EXPECT_NEAR(Linha(7, 1).diurna, 30.0 / 20 * 10 + 20.0 / 20 * 10, 1e-9);
}

TEST_F(HorasProfessor, TrocaDeEscalaNoMes) {
  const pl::TDateTime jan = EncodeDate(2024, 1, 1);
  Prof({{7, 1, jan, EncodeDate(2024, 4, 10), 20, 0, 6}, {7, 1, EncodeDate(2024, 4, 11), 0, 30, 0, 1}});
  // The history row repeats the old row, with the same dates, hours and status 6.
  c.FcurFuncProfAltEscala = CursorHistorico({{7, 1, jan, EncodeDate(2024, 4, 10), 20, 0, 6}});
  calc.AjustarHistoricoAulaProfAlteracaoEscala();
  // The old row keeps 20 / 30 of its 10 days; the new one its own 20 days
  // plus the old row's share, starting with the old row.
  THoras antiga = Linha(7, 1, 0), nova = Linha(7, 1, 1);
  // The check doesn't depend on the order in which the adjustment leaves the rows: the one with
  // fewer hours is taken as the old one, 6.67 against 26.67.
  if (antiga.diurna > nova.diurna) std::swap(antiga, nova);
  EXPECT_NEAR(antiga.diurna, 20.0 / 30 * 10, 1e-9);
  EXPECT_NEAR(nova.diurna, 30.0 / 30 * 20 + 20.0 / 30 * 10, 1e-9);
  EXPECT_EQ(nova.inicio, jan);
  // Here the twelfths' start moves back as well, unlike after a manual write-off, where it stays
  // at the row's own date.
  EXPECT_EQ(nova.inicioAvo, jan);
}

// Both histories end before April, so hours and DATAINICIAL must stay as they were and only
// DATAINICIALPARAAVO goes back to the start of the history. One run handles the schedule change of
// type 1 and the partial write-off of type 2.
TEST_F(HorasProfessor, HistoricoForaDoPeriodoSoMudaOInicioDosAvos) {
  const pl::TDateTime jan = EncodeDate(2024, 1, 1);
  Prof({{7, 1, EncodeDate(2024, 3, 1), 0, 30, 0, 1}, {7, 2, EncodeDate(2024, 2, 1), 0, 10, 0, 1}});
  c.FcurFuncProfAltEscala = CursorHistorico({{7, 1, jan, EncodeDate(2024, 2, 29), 20, 0, 6}});
  c.FcurFuncProfBaixaParcial = CursorHistorico({{7, 2, EncodeDate(2023, 8, 1), EncodeDate(2024, 1, 31), 5, 0, 5}});
  TnmoxOControleHistAulaProf(&c).Executar();
  THoras h = Linha(7, 1);
  EXPECT_DOUBLE_EQ(h.diurna, 30);
  EXPECT_EQ(h.inicio, EncodeDate(2024, 3, 1));
  EXPECT_EQ(h.inicioAvo, jan);
  h = Linha(7, 2);
  EXPECT_DOUBLE_EQ(h.diurna, 10);
  EXPECT_EQ(h.inicioAvo, EncodeDate(2023, 8, 1));
}

// Earlier calculations' class hours: 40 hours, 10 of them given up.
TEST(HorasProfessorCalculadas, ParteDaResilicaoEParteOrdinaria) {
  // Makes a new cursor for each case, since the container takes ownership of the one it is given.
  // The first row has 30 day and 10 night hours with 10 day hours given up; the second has none
  // given up.
  auto fonte = [] {
    return Cursor({{"Tipo"}, {"CodigoEvento"}, {"CodigoProfTipoAula"}, {"CodigoPerCalculo"}, {"BaseEvento", pl::ftFloat},
                   {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}, {"QtdeHoraDiurnaTotal", pl::ftFloat},
                   {"QtdeHoraNoturnaTotal", pl::ftFloat}, {"QtdeHoraDiurnaResilicao", pl::ftFloat},
                   {"QtdeHoraNoturnaResilicao", pl::ftFloat}, {"IndiceDSR", pl::ftFloat},
                   {"IndiceSemanal", pl::ftFloat}, {"CodigoEstrut", pl::ftString}},
                  {{0, 1, 1, 3, 1000.0, 100.0, 1000.0, 30.0, 10.0, 10.0, 0.0, 0.75, 4.5, "01.01.01.01"},
                   {0, 2, 1, 3, 500.0, 50.0, 500.0, 20.0, 0.0, 0.0, 0.0, 0.75, 4.5, "01.01.01.01"}});
  };
  struct Caso {
    bool resilicao;
    double refer, valor;
  };
  // With the flag on, the row keeps (40 - 10) / 40 of its amounts: 75 of 100 and 750 of 1000. With
  // it off, it keeps 10 / 40: 25 and 250.
  for (const Caso& k : {Caso{true, 75, 750}, Caso{false, 25, 250}}) {
    TmoxOCalculo calc;
    TCalculoContainer& c = calc.Container();
    c.FCalculandoResilicao = k.resilicao;
    c.curFPCProf = fonte();
    calc.AjustarReferenciaEValorHorasProf();
    pl::TnClientDataSet& h = *c.FcurFuncContratoProfHoras;
    // Stops here on a wrong count, because the checks below read both rows in order.
    ASSERT_EQ(h.RecordCount(), 2);
    h.First();
    EXPECT_DOUBLE_EQ(h.FieldByName("ReferEvento")->AsFloat(), k.refer) << k.resilicao;
    EXPECT_DOUBLE_EQ(h.FieldByName("ValorEvento")->AsFloat(), k.valor) << k.resilicao;
    // 30 - 10 given up = 20, whichever way the flag is set; the night hours lose nothing and stay
    // at 10.
    EXPECT_DOUBLE_EQ(h.FieldByName("QtdeHoraDiurna")->AsFloat(), 20);
    EXPECT_DOUBLE_EQ(h.FieldByName("QtdeHoraNoturnaTotal")->AsFloat(), 10);
    // Without hours given up the row is copied as it is.
    h.Next();
    EXPECT_DOUBLE_EQ(h.FieldByName("ReferEvento")->AsFloat(), 50);
    EXPECT_DOUBLE_EQ(h.FieldByName("ValorEvento")->AsFloat(), 500);
  }
}

}  // namespace
