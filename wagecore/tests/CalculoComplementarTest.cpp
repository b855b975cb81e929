// Complementary payroll, agreement, vacation and intermittent calculations:
// what the earlier calculations of the competence paid comes off each
// event, the totals are rebuilt and the employee is recorded only when an
// ordinary event still pays something.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"
#include "wagecore/tests/ComplementaresApoio.h"

namespace {

using namespace teste_compl;

// The competence is given as its first day, and the payment falls in the following month of the
// same year. Cases whose rule depends on the month or on the year of payment set dates of their
// own.
const pl::TDateTime kJan24 = pl::EncodeDate(2024, 1, 1);
const pl::TDateTime kPgtoJan24 = pl::EncodeDate(2024, 2, 20);

class Complementar : public ::testing::Test {
 protected:
  // The hook is shared by all the tests, so each one starts from the answer false. A test that
  // needs true assigns it again, and this assignment keeps that answer from reaching the next
  // test.
  void SetUp() override { UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return false; }; }
  void TearDown() override { UsarCalculoPatronaleSocialAtual() = nullptr; }
};

// Salary, overtime, INSS, IRRF, FGTS and a discount, calculated in full.
void EventosBasicos(TCalculoContainer& c) {
  // The fourth field tells where an event counts: 1 goes into total 5021, 3 into total 5023 and 4
  // into neither. Here that gives 3500 + 200 = 3700 and 50 + 380 + 120 = 550, with the 296 of FGTS
  // outside both. The value comes next, then the base.
  Inserir(c, {100, 1, "01.01.01.01", 1, 3500.00});
  Inserir(c, {110, 2, "01.02.01.01", 1, 200.00});
  Inserir(c, {400, 10, "03.05.01.01", 3, 50.00});
  Inserir(c, {900, 80, "98.02.01", 3, 380.00, 3700.00});
  Inserir(c, {910, 81, "98.04.01", 3, 120.00, 3320.00});
  Inserir(c, {920, 82, "98.01.01", 4, 296.00, 3700.00, true, false});
  Totais(c);
}

// With no earlier period there is nothing to deduct, so the events keep their full values, the
// totals match them and the employee is marked to be recorded.
TEST_F(Complementar, SemPeriodoAnteriorTudoFicaEOFuncionarioEGravado) {
  TRunCompl r(tncfFolhaCompl, kJan24, kPgtoJan24);
  EventosBasicos(r.c);
  r.c.FcurPerCalculoCalcs = Periodos({});
  r.c.FcurCalculoEvento = Calculados({});
  // A leftover value is planted here so that the 0 expected at the end proves the calculation
  // clears the field itself.
  r.calc.FValorMesAnt = 7;
  r.calc.CalcularComplementar();
  EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, 3500.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 5021).Valor, 3700.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 5022).Valor, 0);
  EXPECT_DOUBLE_EQ(Evento(r.c, 5023).Valor, 550.00);
  EXPECT_TRUE(r.c.FGravarEv);
  EXPECT_DOUBLE_EQ(r.calc.FValorMesAnt, 0);
}

// Each difference stops at 0: overtime is 200 now against 250 paid, which gives 0 and not -50, and
// the event is then no longer marked to be recorded. The excess of 50 is not taken from another
// event either, since salary still yields 3500 - 3000 = 500.
TEST_F(Complementar, DiferencasDoPeriodoAnteriorNuncaNegativas) {
  TRunCompl r(tncfFolhaCompl, kJan24, kPgtoJan24);
  EventosBasicos(r.c);
  // A period is company, period code and period type. The rows below are tied to it by the code 3
  // in their fourth field, which is followed by the earlier base and the earlier value.
  r.c.FcurPerCalculoCalcs = Periodos({{1, 3, 1}});
  r.c.FcurCalculoEvento = Calculados({
      {"01.01.01.01", 100, kJan24, 3, 0, 3000.00},
      {"01.02.01.01", 110, kJan24, 3, 0, 250.00},   // paid more than now
      {"03.05.01.01", 400, kJan24, 3, 0, 50.00},
      {"98.02.01", 900, kJan24, 3, 3200.00, 300.00},
      {"98.04.01", 910, kJan24, 3, 2900.00, 100.00},  // IRRF: never taken back
      {"98.01.01", 920, kJan24, 3, 3250.00, 260.00},
  });
  r.calc.CalcularComplementar();
  EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, 500.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 110).Valor, 0);
  EXPECT_FALSE(Evento(r.c, 110).Gravar);
  EXPECT_DOUBLE_EQ(Evento(r.c, 400).Valor, 0);
  EXPECT_DOUBLE_EQ(Evento(r.c, 900).Valor, 80.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 900).Base, 3700.00);  // INSS keeps its base
  EXPECT_DOUBLE_EQ(Evento(r.c, 910).Valor, 120.00);
  // FGTS loses both parts, 296 - 260 = 36 in value and 3700 - 3250 = 450 in base, unlike INSS,
  // whose value alone is reduced.
  EXPECT_DOUBLE_EQ(Evento(r.c, 920).Valor, 36.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 920).Base, 450.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 5021).Valor, 500.00);
  // The discounts are added up again from what is left: 0 of event 400, 80 of INSS and the whole
  // 120 of IRRF.
  EXPECT_DOUBLE_EQ(Evento(r.c, 5023).Valor, 200.00);
  EXPECT_TRUE(r.c.FGravarEv);
}

// Salary ends at 3000 - 3000 = 0, while INSS and IRRF have no earlier row and keep 300 and 100.
// Those remaining taxes are not enough to set FGravarEv; an ordinary event has to pay something.
TEST_F(Complementar, SoImpostosSobrandoNaoGravaOFuncionario) {
  TRunCompl r(tncfFolhaCompl, kJan24, kPgtoJan24);
  Inserir(r.c, {100, 1, "01.01.01.01", 1, 3000.00});
  Inserir(r.c, {900, 80, "98.02.01", 3, 300.00});
  Inserir(r.c, {910, 81, "98.04.01", 3, 100.00});
  Totais(r.c);
  r.c.FcurPerCalculoCalcs = Periodos({{1, 3, 1}});
  r.c.FcurCalculoEvento = Calculados({{"01.01.01.01", 100, kJan24, 3, 0, 3000.00}});
  r.calc.CalcularComplementar();
  EXPECT_DOUBLE_EQ(Evento(r.c, 910).Valor, 100.00);
  EXPECT_FALSE(r.c.FGravarEv);
}

// Which earlier rows an event's procedure and structure take, by the
// period's type.
TEST_F(Complementar, RegrasDeParticipacaoPorProcedimentoEEstrutura) {
  struct Caso {
    const char* nome;
    int tipoCalc;
    int proced;
    std::string estrut;
    int codigo;
    int tipoPeriodo;
    int sindDissidio;
    double esperado;
  };
  // Every case has 100.00 now and one earlier row of 30.00, so 70.00 means the row was deducted
  // and 100.00 means it was left out. The pairs differ in one respect: INSS by period type 1 or 7,
  // procedure 99 by structure 99.50 or 99.41, and the last two by the agreement number 4 or 0.
  const Caso casos[] = {
      {"INSS de folha mensal", 7, 80, "98.02.01", 900, 1, 0, 70.00},
      {"INSS de outro complemento", 7, 80, "98.02.01", 900, 7, 0, 100.00},
      {"IRRF", 7, 81, "98.04.01", 910, 1, 0, 100.00},
      {"troco", 7, 10, "01.01.16.02", 300, 1, 0, 100.00},
      {"estouro anterior", 7, 10, "01.01.16.04", 301, 1, 0, 100.00},
      {"97.02.03", 7, 10, "97.02.03", 302, 1, 0, 100.00},
      {"evento de total", 7, 99, "99.50", 5050, 1, 0, 100.00},
      {"base patronal", 7, 99, "99.41", 5041, 1, 0, 70.00},
      {"complemento de dissídio no rascunho", 5, 1, "01.01.01.01", 100, 7, 4, 100.00},
      {"complemento comum no rascunho", 5, 1, "01.01.01.01", 100, 7, 0, 70.00},
  };
  for (const Caso& caso : casos) {
    // A new run for each case keeps the events and cursors of one from affecting the next.
    TRunCompl r(caso.tipoCalc, kJan24, kPgtoJan24);
    Inserir(r.c, {caso.codigo, caso.proced, caso.estrut, 4, 100.00});
    r.c.FcurPerCalculoCalcs = Periodos({{1, 3, caso.tipoPeriodo}});
    // The row repeats the structure, code, competence and period of the event, so a mismatch of
    // keys cannot be the reason for leaving it out. What remains to decide is the rule under test.
    TCalc linha{caso.estrut, caso.codigo, kJan24, 3, 0, 30.00, caso.tipoPeriodo, caso.sindDissidio};
    r.c.FcurCalculoEvento = Calculados({linha});
    r.calc.CalcularComplementar();
    EXPECT_DOUBLE_EQ(Evento(r.c, caso.codigo).Valor, caso.esperado) << caso.nome;
  }
}

// With FTipoDctoCompl at 2 the INSS, FGTS and PIS events are zeroed and not recorded, while IRRF
// keeps its 120. The period list is empty, so the zeros cannot come from a deduction. Discounts
// become 50 + 120 = 170.
TEST_F(Complementar, ComplementoDeAdiantamentoNaoGravaINSSFGTSNemPIS) {
  TRunCompl r(tncfFolhaCompl, kJan24, kPgtoJan24);
  r.c.FTipoDctoCompl = 2;
  EventosBasicos(r.c);
  Inserir(r.c, {930, 83, "98.05.01", 4, 37.00, 3700.00, true, false});
  r.c.FcurPerCalculoCalcs = Periodos({});
  r.calc.CalcularComplementar();
  for (int cod : {900, 920, 930}) {
    EXPECT_DOUBLE_EQ(Evento(r.c, cod).Valor, 0) << cod;
    EXPECT_FALSE(Evento(r.c, cod).Gravar) << cod;
  }
  EXPECT_DOUBLE_EQ(Evento(r.c, 910).Valor, 120.00);
  // The INSS is no longer in the discounts.
  EXPECT_DOUBLE_EQ(Evento(r.c, 5023).Valor, 170.00);
}

// INSS of the 13th salary in December and the bases of several employments
// from March 2020 are kept in full; other competences take the difference.
TEST_F(Complementar, INSSMantidoEmDezembroENoMultiploVinculo) {
  struct Caso {
    const char* nome;
    pl::TDateTime compet;
    std::string estrut;
    bool multiplo;
    double esperado;
  };
  // The value is 300 now and 250 earlier, so 300 means kept in full and 50 means the difference.
  // The cases sit on both sides of each limit: November against December for structure 98.02.04,
  // and February against March 2020 for several employments. The monthly structure 98.02.01 shows
  // that December alone is not enough.
  const Caso casos[] = {
      {"13o em dezembro", pl::EncodeDate(2023, 12, 1), "98.02.04", false, 300.00},
      {"13o em novembro", pl::EncodeDate(2023, 11, 1), "98.02.04", false, 50.00},
      {"mensal de dezembro", pl::EncodeDate(2023, 12, 1), "98.02.01", false, 50.00},
      {"múltiplo vínculo março 2020", pl::EncodeDate(2020, 3, 1), "98.02.01", true, 300.00},
      {"múltiplo vínculo 13o", pl::EncodeDate(2021, 6, 1), "98.02.04", true, 300.00},
      {"múltiplo vínculo fevereiro 2020", pl::EncodeDate(2020, 2, 1), "98.02.01", true, 50.00},
      {"sem múltiplo vínculo", pl::EncodeDate(2020, 3, 1), "98.02.01", false, 50.00},
  };
  for (const Caso& caso : casos) {
    // Forty days after the first of the month lands in the next month. The February 2020 case is
    // thus paid on 12 March 2020 and still takes the difference, which shows that the limit
    // follows the competence and not the payment date.
    TRunCompl r(tncfFolhaCompl, caso.compet, caso.compet + 40);
    r.c.FTemMultiploVinculo = caso.multiplo;
    Inserir(r.c, {900, 80, caso.estrut, 3, 300.00});
    r.c.FcurPerCalculoCalcs = Periodos({{1, 3, 1}});
    r.c.FcurCalculoEvento = Calculados({{caso.estrut, 900, caso.compet, 3, 0, 250.00}});
    r.calc.CalcularComplementar();
    EXPECT_DOUBLE_EQ(Evento(r.c, 900).Valor, caso.esperado) << caso.nome;
  }
}

// Both events have 300 now and 250 earlier, so the different results come from the kind of event:
// with the hook answering true, INSS stays at 300 while the salary falls to 50. The hook is set
// before the run is built, so the new answer holds from its start.
TEST_F(Complementar, INSSDeEmpresaComPatronaleSocialNaoEDescontado) {
  UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return true; };
  TRunCompl r(tncfAbonoSal, kJan24, kPgtoJan24);
  Inserir(r.c, {900, 80, "98.02.01", 3, 300.00});
  Inserir(r.c, {100, 1, "01.01.01.01", 1, 300.00});
  r.c.FcurPerCalculoCalcs = Periodos({{1, 3, 1}});
  r.c.FcurCalculoEvento = Calculados({{"98.02.01", 900, kJan24, 3, 0, 250.00},
                                      {"01.01.01.01", 100, kJan24, 3, 0, 250.00}});
  r.calc.CalcularComplementar();
  EXPECT_DOUBLE_EQ(Evento(r.c, 900).Valor, 300.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, 50.00);
}

// The competence is December 2023 and the payment January 2024, and under that condition base
// 99.43 stays at 1000. Base 99.41 has the same figures and is the control: it still falls to 1000
// - 800 = 200, so the exception does not spread to the other bases.
TEST_F(Complementar, BasePatronalDo13oPagaEmOutroAnoNaoEDescontada) {
  TRunCompl r(tncfFolhaCompl, pl::EncodeDate(2023, 12, 1), pl::EncodeDate(2024, 1, 10));
  Inserir(r.c, {5043, 99, "99.43", 4, 1000.00});
  Inserir(r.c, {5041, 99, "99.41", 4, 1000.00});
  r.c.FcurPerCalculoCalcs = Periodos({{1, 3, 1}});
  r.c.FcurCalculoEvento = Calculados({{"99.43", 5043, pl::EncodeDate(2023, 12, 1), 3, 0, 800.00},
                                      {"99.41", 5041, pl::EncodeDate(2023, 12, 1), 3, 0, 800.00}});
  r.calc.CalcularComplementar();
  EXPECT_DOUBLE_EQ(Evento(r.c, 5043).Valor, 1000.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 5041).Valor, 200.00);
}

// FTemFerias clears value, base and both flags of these two events. No earlier period is given, so
// no deduction can be the cause. Event 906 is covered although its procedure is 10 and not the 80
// of event 905. Total 5023 ends at 0 even though 90 + 10 were entered as discounts.
TEST_F(Complementar, FeriasNoMesZeraEDesgravaINSSDeFerias) {
  TRunCompl r(tncfFolhaCompl, kJan24, kPgtoJan24);
  r.c.FTemFerias = true;
  Inserir(r.c, {905, 80, "98.02.03", 3, 90.00, 900.00});
  Inserir(r.c, {906, 10, "98.03.02", 3, 10.00, 100.00});
  Totais(r.c);
  r.c.FcurPerCalculoCalcs = Periodos({});
  r.calc.CalcularComplementar();
  for (int cod : {905, 906}) {
    const TDadosEvento& e = Evento(r.c, cod);
    EXPECT_DOUBLE_EQ(e.Valor, 0) << cod;
    EXPECT_DOUBLE_EQ(e.Base, 0) << cod;
    EXPECT_FALSE(e.Gravar) << cod;
    EXPECT_FALSE(e.Acumular) << cod;
  }
  EXPECT_DOUBLE_EQ(Evento(r.c, 5023).Valor, 0);
}

// With FOpcoesFiltroImpostos at 1 the salary stays at 3000 despite the 2500 already paid, because
// the taxes are worked out again on the whole amount. Bases follow another rule: the FGTS base
// still drops from 3000 to 500.
TEST_F(Complementar, RecalculoDeImpostosNaoDescontaValoresEAcumulaTudo) {
  TRunCompl r(tncfFolhaCompl, kJan24, kPgtoJan24);
  r.c.FOpcoesFiltroImpostos = 1;
  // The last flag enters the event as not accumulating. The run has to turn it on, otherwise total
  // 5021 would not reach 3000.
  Inserir(r.c, {100, 1, "01.01.01.01", 1, 3000.00, 0, true, false});
  Inserir(r.c, {920, 82, "98.01.01", 4, 240.00, 3000.00});
  Totais(r.c);
  r.c.FcurPerCalculoCalcs = Periodos({{1, 3, 1}});
  r.c.FcurCalculoEvento = Calculados({{"01.01.01.01", 100, kJan24, 3, 0, 2500.00},
                                      {"98.01.01", 920, kJan24, 3, 2500.00, 200.00}});
  r.calc.CalcularComplementar();
  EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, 3000.00);
  EXPECT_TRUE(Evento(r.c, 100).Acumular);
  EXPECT_DOUBLE_EQ(Evento(r.c, 5021).Valor, 3000.00);
  // The FGTS base still loses the earlier base.
  EXPECT_DOUBLE_EQ(Evento(r.c, 920).Base, 500.00);
}

// Companies of one run share period codes: the earlier period of the other
// company never takes the employee's rows a second time.
TEST_F(Complementar, PeriodoDeOutraEmpresaComMesmoCodigoNaoDescontaDeNovo) {
  TRunCompl r(tncfFolhaCompl, kJan24, kPgtoJan24);
  Inserir(r.c, {100, 1, "01.01.01.01", 1, 3500.00});
  Totais(r.c);
  // One apportioned part carries the whole value, so the event and its part must end at the same
  // 500.
  Rateio(r.c, 100, 10, 0, 3500.00);
  r.c.FcurPerCalculoCalcs = Periodos({{1, 3, 1}, {2, 3, 1}});
  // There is a single earlier row of 3000 but two periods with code 3. Applying it once gives 3500
  // - 3000 = 500; applying it for each period would bring the event down to 0. The apportioned row
  // below tests the same for the parts.
  r.c.FcurCalculoEvento = Calculados({{"01.01.01.01", 100, kJan24, 3, 0, 3000.00}});
  r.c.FcurCalculoRateioCompl = RateiosAnteriores({{1, 3, 1, 100, 1, 0, 10, 0, 3000.00}});
  r.calc.CalcularComplementar();
  EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, 500.00);
  EXPECT_DOUBLE_EQ(r.c.FRateioCalculado.front()->Valor, 500.00);
}

// Parts are reduced key by key, and each stops at 0 by itself. Part a gives 2000 - 1800 = 200 and
// part b gives 1500 - 1700, held at 0; the 200 left over in b is not moved to a.
TEST_F(Complementar, RateioPerdeOQueOPeriodoAnteriorRateouNaMesmaChave) {
  TRunCompl r(tncfFolhaCompl, kJan24, kPgtoJan24);
  Inserir(r.c, {100, 1, "01.01.01.01", 1, 3500.00});
  Inserir(r.c, {110, 1, "01.01.02.01", 1, 100.00});
  Inserir(r.c, {920, 82, "98.01.01", 4, 280.00, 3500.00});
  Totais(r.c);
  // Rateio returns references that are read again after the calculation, so the run is expected to
  // change these parts in place and not to replace them.
  TDadosRateio& a = Rateio(r.c, 100, 10, 0, 2000.00);
  TDadosRateio& b = Rateio(r.c, 100, 20, 0, 1500.00);
  // This part shares event and 10 with part a and differs in the 7. Its earlier 50 must not reach
  // a, which would then show 150 and not 200.
  TDadosRateio& outra = Rateio(r.c, 100, 10, 7, 0.00);
  TDadosRateio& zerado = Rateio(r.c, 110, 10, 0, 100.00);
  TDadosRateio& fgts = Rateio(r.c, 920, 10, 0, 280.00, 3500.00);
  r.c.FcurPerCalculoCalcs = Periodos({{1, 3, 1}});
  r.c.FcurCalculoEvento = Calculados({{"01.01.01.01", 100, kJan24, 3, 0, 3000.00},
                                      {"01.01.02.01", 110, kJan24, 3, 0, 100.00},
                                      {"98.01.01", 920, kJan24, 3, 3000.00, 240.00}});
  // The two key numbers stand here in the opposite order to the Rateio calls: the pair 10, 7 above
  // is written 7, 10 in these rows. Earlier base and earlier value close each row.
  r.c.FcurCalculoRateioCompl = RateiosAnteriores({
      {1, 3, 1, 100, 1, 0, 10, 0, 1800.00},
      {1, 3, 1, 100, 2, 0, 20, 0, 1700.00},  // more than now: 0
      {1, 3, 1, 100, 3, 7, 10, 0, 50.00},
      {1, 3, 1, 920, 1, 0, 10, 3000.00, 240.00},
  });
  r.calc.CalcularComplementar();
  EXPECT_DOUBLE_EQ(a.Valor, 200.00);
  EXPECT_DOUBLE_EQ(b.Valor, 0);
  EXPECT_DOUBLE_EQ(outra.Valor, 0);
  // The part of an event that ended at 0 ends at 0 too, even without an
  // apportioned earlier row.
  EXPECT_DOUBLE_EQ(Evento(r.c, 110).Valor, 0);
  EXPECT_DOUBLE_EQ(zerado.Valor, 0);
  EXPECT_DOUBLE_EQ(fgts.Valor, 40.00);
  EXPECT_DOUBLE_EQ(fgts.Base, 500.00);
}

// The event and its share by class type are reduced from different cursors: the event by 1000 -
// 800 = 200, the share of class type 2 by 600 - 450 = 150. Total 5021 of that class type must
// follow the reduced share and not the event.
TEST_F(Complementar, ProfessorPerdeOValorDoTipoDeAulaDoPeriodoAnterior) {
  TRunCompl r(tncfFolhaCompl, kJan24, kPgtoJan24);
  Inserir(r.c, {100, 1, "01.01.01.01", 1, 1000.00});
  Totais(r.c);
  r.c.FContratosTipoAula[2] = std::make_unique<TContratoTipoAula>();
  TEventoTipoAula* parte = nullptr;
  // The call fills the pointer by reference, and the lines below write through it. TipoEvento 1
  // makes the share count as earnings, which is why it shows up in total 5021.
  r.c.EncontrarEventoTipoAula(100, 2, parte, true);
  parte->Valor = 600.00;
  parte->TipoEvento = 1;
  r.c.FcurPerCalculoCalcs = Periodos({{1, 3, 1}});
  r.c.FcurCalculoEvento = Calculados({{"01.01.01.01", 100, kJan24, 3, 0, 800.00}});
  // The row matches on event 100, class type 2 and period 3, the same period code as in the list
  // above. The index names these three columns in that order.
  r.c.FcurFuncContratoProfHoras = teste_container::Cursor(
      {{"CodigoEvento"}, {"CodigoProfTipoAula"}, {"CodigoPerCalculo"}, {"BaseEvento", pl::ftFloat},
       {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}},
      {{100, 2, 3, 0.0, 0.0, 450.00}}, "CodigoEvento;CodigoProfTipoAula;CodigoPerCalculo");
  r.calc.CalcularComplementar();
  EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, 200.00);
  EXPECT_DOUBLE_EQ(r.c.GetEventoTipoAula(100, 2)->Valor, 150.00);
  EXPECT_DOUBLE_EQ(r.c.GetEventoTipoAula(5021, 2)->Valor, 150.00);
}

// ---- Collective agreement -----------------------------------------------------------

TEST_F(Complementar, DissidioDescontaAsFolhasDeDissidioEOINSSSoDoTipo6) {
  // Payroll 2 is in the ordinary period list and payroll 4 in the agreement's list. Only payroll 4
  // counts here: 500 - 300 = 200 for the salary and 60 - 40 = 20 for INSS. Had the 3000 of payroll
  // 2 been deducted too, the salary would be 0.
  TRunCompl r(tncfFolhaCompl, kJan24, kPgtoJan24);
  r.c.FTipoDctoCompl = 3;
  r.c.FUtilizaNovaRegraDissidio = true;
  Inserir(r.c, {100, 1, "01.01.01.01", 1, 500.00});
  Inserir(r.c, {900, 80, "98.02.01", 3, 60.00});
  Totais(r.c);
  // The earlier payrolls of other kinds are not the agreement's.
  r.c.FcurPerCalculoCalcs = Periodos({{1, 2, 1}});
  r.c.curPerCalculoDissidio = Periodos({{1, 4, 6}});
  r.c.FcurCalculoEvento = Calculados({{"01.01.01.01", 100, kJan24, 2, 0, 3000.00},
                                      {"01.01.01.01", 100, kJan24, 4, 0, 300.00},
                                      {"98.02.01", 900, kJan24, 4, 0, 40.00}});
  r.calc.CalcularComplementarDissidio();
  EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, 200.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 900).Valor, 20.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 5021).Valor, 200.00);
  EXPECT_TRUE(r.c.FGravarEv);

  // Without type-6 payrolls the agreement is the ordinary complement's.
  UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return true; };
  // This second run leaves FTipoDctoCompl and FUtilizaNovaRegraDissidio unset and has the hook
  // answer true. The 300 of payroll 4 is then not deducted, the salary stays at 500, and the
  // FGravarEv set beforehand is still true afterwards.
  TRunCompl sem(tncfFolhaCompl, kJan24, kPgtoJan24);
  Inserir(sem.c, {100, 1, "01.01.01.01", 1, 500.00});
  sem.c.curPerCalculoDissidio = Periodos({{1, 4, 6}});
  sem.c.FcurCalculoEvento = Calculados({{"01.01.01.01", 100, kJan24, 4, 0, 300.00}});
  sem.c.FGravarEv = true;
  sem.calc.CalcularComplementarDissidio();
  EXPECT_DOUBLE_EQ(Evento(sem.c, 100).Valor, 500.00);
  EXPECT_TRUE(sem.c.FGravarEv);
}

// ---- Vacation paid again ------------------------------------------------------------

std::unique_ptr<pl::TnClientDataSet> Recibos(const std::vector<std::vector<pl::Variant>>& linhas) {
  // The cursor has 29 columns because fields are also read by position, as the test does with
  // Fields(6). The numbers 0, 1, 4, 6, 14 and 28 must therefore stay where they are; the other
  // columns get a filler name and the value 0.
  std::vector<TColuna> colunas;
  for (int i = 0; i < 29; ++i) colunas.push_back({"C" + std::to_string(i)});
  colunas[0].Nome = "CodigoEmpresa";
  colunas[1].Nome = "CodigoFuncContr";
  colunas[4] = {"DataInicialFerias", pl::ftDate};
  colunas[6].Nome = "SeqReciboFerias";
  colunas[14] = {"DataPgto", pl::ftDate};
  colunas[28] = {"DataInicialFeriasOri", pl::ftDate};
  std::vector<std::vector<pl::Variant>> rows;
  // Each input line gives company, contract, vacation start, receipt number and payment date. The
  // start is written twice, as current and as original date, so the receipts made here describe a
  // vacation that was never moved.
  for (const auto& l : linhas) {
    std::vector<pl::Variant> row(29, pl::Variant(0));
    row[0] = l[0];
    row[1] = l[1];
    row[4] = l[2];
    row[6] = l[3];
    row[14] = l[4];
    row[28] = l[2];
    rows.push_back(row);
  }
  return teste_container::Cursor(colunas, rows);
}

// Each input line gives structure, event, vacation start, receipt number, base and value. Company
// and contract are fixed at 1, so they have to agree with the receipts' first two columns; the
// remaining dates and the reference are 0.
std::unique_ptr<pl::TnClientDataSet> EventosFerias(const std::vector<std::vector<pl::Variant>>& linhas) {
  std::vector<TColuna> colunas = {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString},
                                  {"CodigoEvento"}, {"DataInicialFerias", pl::ftDate}, {"SeqReciboFerias"},
                                  {"DataInicial", pl::ftDate}, {"DataFinalFerias", pl::ftDate},
                                  {"DataPgto", pl::ftDate}, {"BaseEvento", pl::ftFloat},
                                  {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}};
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& l : linhas)
    rows.push_back({1, 1, l[0], l[1], l[2], l[3], D(0), D(0), D(0), l[4], 0.0, l[5]});
  return teste_container::Cursor(colunas, rows);
}

// The second receipt pays what the first did not: 3000 - 3000 = 0 and 1000 - 600 = 400. INSS gives
// 400 - 320 = 80 and FGTS 320 - 288 = 32 on a base of 4000 - 3600 = 400. Event 905, structure
// 98.02.03, keeps its 300 although 250 was paid before.
TEST_F(Complementar, FeriasSegundoReciboDescontaOsRecibosAnteriores) {
  const pl::TDateTime inicio = pl::EncodeDate(2024, 1, 10);
  TRunCompl r(tncfFerias, kJan24, pl::EncodeDate(2024, 1, 8));
  r.c.FSeqReciboFerias = 2;
  Inserir(r.c, {100, 1, "03.01.01.01", 1, 3000.00});
  Inserir(r.c, {101, 1, "03.01.02.01", 1, 1000.00});
  Inserir(r.c, {900, 80, "98.02.01", 3, 400.00, 4000.00});
  Inserir(r.c, {905, 80, "98.02.03", 3, 300.00});
  Inserir(r.c, {920, 82, "98.01.01", 4, 320.00, 4000.00, true, false});
  Totais(r.c);
  // Receipts 1 and 2 of the vacation; the one being calculated is the second.
  r.c.curReciboFerias = Recibos({{1, 1, D(inicio), 1, D(pl::EncodeDate(2024, 1, 5))},
                                 {1, 1, D(inicio), 2, D(pl::EncodeDate(2024, 1, 8))}});
  // The current row must be the receipt being calculated. The run has to visit the earlier one and
  // come back, which the last check confirms by reading number 2 again.
  r.c.curReciboFerias->Last();
  r.c.FcurFeriasEvento = EventosFerias({
      {"03.01.01.01", 100, D(inicio), 1, 0.0, 3000.00},
      {"03.01.02.01", 101, D(inicio), 1, 0.0, 600.00},
      {"98.02.01", 900, D(inicio), 1, 3600.00, 320.00},
      {"98.02.03", 905, D(inicio), 1, 0.0, 250.00},
      {"98.01.01", 920, D(inicio), 1, 3600.00, 288.00},
      {"03.01.02.01", 101, D(inicio), 2, 0.0, 999.00},  // the receipt itself
  });
  r.calc.CalcularComplementarFerias();
  EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, 0);
  // Counting the 999 of receipt 2 as well would leave 0 here, so the 400 shows that a receipt
  // never deducts itself.
  EXPECT_DOUBLE_EQ(Evento(r.c, 101).Valor, 400.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 900).Valor, 80.00);  // INSS always taken
  EXPECT_DOUBLE_EQ(Evento(r.c, 905).Valor, 300.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 920).Valor, 32.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 920).Base, 400.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 5021).Valor, 400.00);
  EXPECT_TRUE(r.c.FGravarEv);
  // The receipt being calculated stays the current row.
  EXPECT_EQ(r.c.curReciboFerias->Fields(6)->AsInteger(), 2);
}

// ---- Intermittent complement --------------------------------------------------------

std::unique_ptr<pl::TnClientDataSet> EventosIntermitente(const std::vector<std::vector<pl::Variant>>& linhas) {
  // Each input line gives structure, competence, calculation type, receipt number, event,
  // convocation, base and value. Note that the receipt number comes before the event here, the
  // reverse of the vacation rows.
  std::vector<TColuna> colunas = {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString},
                                  {"Compet", pl::ftDate}, {"CodigoTipoCalc"}, {"SeqReciboIntermitente"},
                                  {"CodigoEvento"}, {"CodigoConvocacao"}, {"DataPgto", pl::ftDate},
                                  {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat},
                                  {"ValorEvento", pl::ftFloat}};
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& l : linhas)
    rows.push_back({1, 1, l[0], l[1], l[2], l[3], l[4], l[5], D(0), l[6], 0.0, l[7]});
  return teste_container::Cursor(colunas, rows);
}

TEST_F(Complementar, IntermitenteDescontaOReciboMensalDaMesmaConvocacao) {
  // The second pass changes just the number of the monthly receipt, from 1 to 2, while the run
  // asks for 1. The event rows stay the same, so the full values of that pass show that rows
  // without a matching receipt are not deducted.
  for (bool temRecibo : {true, false}) {
    TRunCompl r(tncfIntermitenteCompl, kJan24, kPgtoJan24);
    r.c.FcodigoConvocacao = 7;
    r.c.FSeqReciboIntermitente = 1;
    Inserir(r.c, {100, 1, "01.01.01.01", 1, 800.00});
    Inserir(r.c, {900, 80, "98.02.01", 3, 70.00, 800.00});
    Inserir(r.c, {920, 82, "98.01.01", 4, 64.00, 800.00, true, false});
    Totais(r.c);
    r.c.FcurReciboIntermitente = teste_container::Cursor(
        {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoConvocacao"}, {"Compet", pl::ftDate}, {"CodigoTipoCalc"},
         {"SeqReciboIntermitente"}},
        {{1, 1, 7, D(kJan24), 1, temRecibo ? 1 : 2}});
    r.c.FcurIntermitenteEvento = EventosIntermitente({
        {"01.01.01.01", D(kJan24), 1, 1, 100, 7, 0.0, 600.00},
        {"01.01.01.01", D(kJan24), 1, 1, 100, 8, 0.0, 100.00},  // another convocation
        {"98.01.01", D(kJan24), 1, 1, 920, 7, 600.00, 48.00},
        {"98.02.01", D(kJan24), 1, 1, 900, 7, 600.00, 50.00},
    });
    r.calc.CalcularComplementarIntermitente();
    // Convocation 7 alone gives 800 - 600 = 200. Adding the 100 of convocation 8 would leave 100.
    EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, temRecibo ? 200.00 : 800.00);
    EXPECT_DOUBLE_EQ(Evento(r.c, 900).Valor, temRecibo ? 20.00 : 70.00);
    EXPECT_DOUBLE_EQ(Evento(r.c, 920).Base, temRecibo ? 200.00 : 800.00);
    EXPECT_DOUBLE_EQ(Evento(r.c, 5021).Valor, temRecibo ? 200.00 : 800.00);
  }
}

}  // namespace
