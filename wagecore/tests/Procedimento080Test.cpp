// Procedure 080: the flow of the employee's INSS events, their refunds and
// the complementary payrolls, run through the engine's procedure frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"
#include "wagecore/procedures/nmoxOProced080.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/tests/support/Procedimento080Apoio.h"

namespace {

using teste::TLinhaCalculada;
using teste::THarnessProcedimento;
constexpr int kINSS = 300;
constexpr int kDevolucao = 310;
// The test table switches to progressive bands in 03/2020, so all three months use them. December
// is kept apart from November because the 13th-salary excess gets its second check in the December
// tests below.
const pl::TDateTime kMarco = pl::EncodeDate(2024, 3, 1);
const pl::TDateTime kNovembro = pl::EncodeDate(2024, 11, 1);
const pl::TDateTime kDezembro = pl::EncodeDate(2024, 12, 1);

// A harness for one INSS event: table 1 of the short bands (or of 2025).
void Preparar(THarnessProcedimento& h, const std::string& estrut, bool tabela2025 = false, int tabela = 1) {
  // Column 10 of the contract type holds the number of the INSS table to use. Table 1 has bands in
  // the cursor loaded on the next line; the row that asks for table 3 finds none and expects
  // value, base and reference to be zero.
  h.TipoContrato({{10, tabela}});
  h.c.FcurFaixaINSS = teste::CursorFaixasINSS(tabela2025 ? teste::kFaixas2025 : teste::kFaixasCurtas);
  // The running calculation is period 1. The earlier rows in these tests carry other period codes
  // (2, 3, 5, 8 and 9), so they stand for separate calculations whose INSS can be deducted or
  // refunded. New rows should keep off code 1 for the same reason.
  h.c.FCodigoPerCalc = 1;
  // The 80 ties the event to procedure 80, which is how Executar(kINSS) reaches the code under
  // test.
  h.Evento(kINSS, estrut, 80, 3);
}

// Reads an event or accumulator after a run. One that was never created reads as 0, just like one
// that holds zero, so the tests can expect 0 in refund accumulators that the run did not touch.
double ValorDe(THarnessProcedimento& h, int codigo) {
  TDadosEvento* e = nullptr;
  return h.c.GetEvento(codigo, e) ? e->Valor : 0;
}

// One run of the INSS event: the inputs are the calculation type, the month, the base and the
// earlier rows, and the rest is what must come out. The defaulted fields sit at the end so that
// short rows can stop early; since rows are filled by position, a new field belongs after the
// existing ones.
struct TCasoFluxo {
  const char* Nome;
  const char* Estrut;
  int Tipo;
  pl::TDateTime Compet;
  // Zero means that no accumulator is loaded, as in the rows where the event works from its own
  // base list.
  int Acumulador;  // accumulator whose base total is the month's base
  double BaseMes;
  // Each row gives structure, event, month, calculation period, base, reference, value and
  // calculation type, in that order. A withheld 10 on a base of 300 is therefore written as 300,
  // 9, 10.
  std::vector<TLinhaCalculada> Anteriores;
  // Valor is net of what earlier calculations withheld. Base is the recorded base, capped at the
  // ceiling (12000 becomes 8157.41 in 2025). Referencia is the rate of the band reached, for
  // instance 9 for a base of 2000 in 2025.
  double Valor, Base, Referencia;
  int Devolucao = 0;  // refund accumulator expected to receive the excess
  double ValorDevolucao = 0;
  double BaseEvento = 0;  // the event's own base list (tbValores)
  // Twelfths of 13th salary earned. They scale the event's own base: 1200 with 6 twelfths gives
  // 1200 * 6 / 12 = 600.
  int Avos13 = 0;
  int Sindicato = 0;
  int Tabela = 1;
  bool Tabela2025 = false;
};
using Fluxo080 = teste::TesteProcedimentosCasos<TCasoFluxo>;

// Everything is loaded into the harness before the single Executar call, because the procedure
// reads the month's base, the earlier rows and the twelfths from there while it runs.
TEST_P(Fluxo080, PorEstrutura) {
  const TCasoFluxo& k = GetParam();
  THarnessProcedimento h(k.Tipo, k.Compet);
  Preparar(h, k.Estrut, k.Tabela2025, k.Tabela);
  h.c.FAvos13 = k.Avos13;
  h.c.FCodigoSindDissidioEmp = k.Sindicato;
  // A row without earlier calculations still gets a cursor, one with no lines, so the search for
  // withheld INSS runs in each case.
  h.c.FcurCalculoEvento = teste::CursorCalculados(k.Anteriores);
  // The month's base reaches the event through an accumulator that depends on the kind of INSS:
  // 14000 for the monthly one, 13955 for vacation and 13954 for the 13th salary in the rows below.
  if (k.Acumulador != 0) h.Calculado(k.Acumulador, 0, k.BaseMes);
  if (k.BaseEvento != 0) h.Total(kINSS, 1, k.BaseEvento);
  const auto r = h.Executar(kINSS);
  // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the results must already be
  // rounded to cents: 951.6344 would fail against 951.63.
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  // The three refund accumulators are checked in every row, so an excess that lands in the wrong
  // one fails twice: once where it is missing and once where it should not be.
  for (int acc : {13981, 13982, 14003})
    EXPECT_DOUBLE_EQ(ValorDe(h, acc), acc == k.Devolucao ? k.ValorDevolucao : 0) << k.Nome << " " << acc;
  // Every INSS event but the vacation one leaves its value as the month's withheld total.
  TDadosEvento* retido = nullptr;
  // rfind with position 0 is a prefix test, here for the vacation structures. Rows with a refund
  // are left out, and so are runs that created no accumulator 13972.
  if (k.Devolucao == 0 && std::string(k.Estrut).rfind("98.02.03", 0) != 0 && h.c.GetEvento(13972, retido)) {
    EXPECT_DOUBLE_EQ(retido->Base, k.Valor) << k.Nome;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Fluxo080,
    ::testing::Values(
        TCasoFluxo{"mensal", "98.02.01.01", tncfNormal, kMarco, 14000, 450, {}, 49.5, 450, 14},
        // The ceiling 951.6344 rounded once (951.63, as published with the table).
        TCasoFluxo{"mensal, 2025, acima do teto", "98.02.01.01", tncfNormal, kMarco, 14000, 12000, {}, 951.63,
                   8157.41, 14, 0, 0, 0, 0, 0, 1, true},
        TCasoFluxo{"mensal, 2025, 2.000,00", "98.02.01.01", tncfNormal, kMarco, 14000, 2000, {}, 157.23, 2000, 9, 0,
                   0, 0, 0, 0, 1, true},
        TCasoFluxo{"mensal deduz o retido em outro período do mês",
                   "98.02.01.01",
                   tncfNormal,
                   kMarco,
                   14000,
                   450,
                   {{"98.02.01.01", kINSS, kMarco, 2, 300, 9, 10, 1}},
                   39.5,
                   450,
                   14},
        TCasoFluxo{"mensal: retido a mais vai a 13981, a base fica",
                   "98.02.01.01",
                   tncfNormal,
                   kMarco,
                   14000,
                   450,
                   {{"98.02.01.01", kINSS, kMarco, 2, 300, 9, 60, 1}},
                   0,
                   450,
                   14,
                   13981,
                   10.5},
        TCasoFluxo{"mensal ignora a complementar tipo 5 e outra competência",
                   "98.02.01.01",
                   tncfNormal,
                   kMarco,
                   14000,
                   450,
                   {{"98.02.01.01", kINSS, kMarco, 2, 300, 9, 10, 5},
                    {"98.02.01.01", kINSS, pl::EncodeDate(2024, 2, 1), 2, 300, 9, 10, 1}},
                   49.5,
                   450,
                   14},
        TCasoFluxo{"mensal: férias de outro cálculo do mês entram uma vez na base",
                   "98.02.01.01",
                   tncfNormal,
                   kMarco,
                   14000,
                   250,
                   {{"98.02.03.01", 301, kMarco, 2, 200, 7.5, 15, 50}},
                   34.5,
                   450,
                   14},
        TCasoFluxo{"antes de 03/2020: alíquota única", "98.02.01.01", tncfNormal, pl::EncodeDate(2019, 6, 1), 14000,
                   250, {}, 30, 250, 12},
        TCasoFluxo{"tabela sem faixas", "98.02.01.01", tncfNormal, kMarco, 14000, 450, {}, 0, 0, 0, 0, 0, 0, 0, 0,
                   3},
        TCasoFluxo{"férias sem férias no mês", "98.02.03.01", tncfNormal, kMarco, 13955, 450, {}, 49.5, 450, 14},
        TCasoFluxo{"férias: retido a mais vai a 13981",
                   "98.02.03.01",
                   tncfNormal,
                   kMarco,
                   13955,
                   450,
                   {{"98.02.03.01", kINSS, kMarco, 2, 300, 9, 60, 1}},
                   0,
                   0,
                   14,
                   13981,
                   10.5},
        TCasoFluxo{"13º salário", "98.02.04.01", tncfDecTerSal, kNovembro, 13954, 450, {}, 49.5, 450, 14},
        TCasoFluxo{"13º: a última base de 13º do mês é a base inicial",
                   "98.02.04.01",
                   tncfNormal,
                   kNovembro,
                   13954,
                   50,
                   {{"98.02.04.01", kINSS, kNovembro, 2, 300, 9, 20, tncfDecTerSal, 0, 1},
                    {"98.02.04.01", kINSS, kNovembro, 3, 400, 9, 10, tncfDecTerSal, 0, 2}},
                   19.5,
                   450,
                   14},
        TCasoFluxo{"13º: retido a mais vai a 13982",
                   "98.02.04.01",
                   tncfNormal,
                   kNovembro,
                   13954,
                   0,
                   {{"98.02.04.01", kINSS, kNovembro, 2, 450, 9, 60, tncfDecTerSal}},
                   0,
                   0,
                   14,
                   13982,
                   10.5},
        TCasoFluxo{"base própria do evento", "98.02.07.01", tncfNormal, kMarco, 0, 0, {}, 49.5, 450, 14, 0, 0, 450},
        TCasoFluxo{"base própria vazia", "98.02.07.01", tncfNormal, kMarco, 0, 0, {}, 0, 0, 0},
        TCasoFluxo{"base própria por avos de 13º", "98.02.08.01", tncfDecTerSal, kNovembro, 0, 0, {}, 70.5, 600, 14, 0,
                   0, 1200, 6},
        TCasoFluxo{"base por avos só no 13º", "98.02.08.01", tncfNormal, kMarco, 0, 0, {}, 0, 0, 0, 0, 0, 1200, 6},
        TCasoFluxo{"dissídio tipo 7 não calcula", "98.02.01.01", tncfFolhaCompl, kMarco, 14000, 450, {}, 0, 0, 0, 0,
                   0, 0, 0, 3},
        TCasoFluxo{"estrutura sem regra", "98.03.01.01", tncfNormal, kMarco, 14000, 450, {}, 0, 0, 0}));

// Plain TEST_F scenarios cannot share the parameterised suite above, so they get this empty
// fixture. It serves the cases that run several events on one harness or need state that the table
// rows cannot express.
class Fluxo080Unico : public teste::TesteProcedimentos {};

// The refund events take what the INSS events put into the accumulators.
TEST_F(Fluxo080Unico, Devolucoes080) {
  {
    THarnessProcedimento h(tncfNormal, kMarco);
    Preparar(h, "98.02.01.01");
    // Both events live in the same harness because the refund is passed through its accumulator
    // 13981. The INSS event has to run first; it leaves 60 - 49.5 = 10.5 there for the refund
    // event to pick up.
    h.Evento(kDevolucao, "96.01.01.01", 80, 3);
    h.c.FcurCalculoEvento = teste::CursorCalculados({{"98.02.01.01", kINSS, kMarco, 2, 300, 9, 60, 1}});
    h.Calculado(14000, 0, 450);
    EXPECT_DOUBLE_EQ(h.Executar(kINSS).Valor, 0);
    const auto r = h.Executar(kDevolucao);
    EXPECT_DOUBLE_EQ(r.Valor, 10.5);
    // A refund records no base, so the month's INSS base is not changed by it.
    EXPECT_DOUBLE_EQ(r.Base, 0);
  }
  {
    THarnessProcedimento h(tncfNormal, kDezembro);
    Preparar(h, "98.02.04.01");
    h.Evento(kDevolucao, "96.01.02.01", 80, 3);
    h.c.FcurCalculoEvento = teste::CursorCalculados({{"98.02.04.01", kINSS, kDezembro, 2, 450, 9, 60, tncfDecTerSal}});
    EXPECT_DOUBLE_EQ(h.Executar(kINSS).Valor, 0);
    EXPECT_DOUBLE_EQ(h.Executar(kDevolucao).Valor, 10.5);
  }
  {
    // Without an excess the refund event has nothing to take.
    THarnessProcedimento h(tncfNormal, kMarco);
    Preparar(h, "98.02.01.01");
    h.Evento(kDevolucao, "96.01.01.01", 80, 3);
    // Nothing was withheld before, so the full 49.5 is due and no refund accumulator receives a
    // value.
    h.Calculado(14000, 0, 450);
    EXPECT_DOUBLE_EQ(h.Executar(kINSS).Valor, 49.5);
    EXPECT_DOUBLE_EQ(h.Executar(kDevolucao).Valor, 0);
  }
}

// With vacation in the month, an excess of monthly INSS goes to the refund of
// INSS on vacation differences only when the vacation-difference event bears
// INSS on vacation.
struct TCasoDifFerias {
  const char* Nome;
  bool TemFerias;
  int InssFerias;  // INSSFERIAS of the "03.01.51.02" event
  // The accumulator that must receive the 10.5. The other one of the pair 13981 and 14003 must
  // stay at zero, which proves that the excess is moved and not written twice.
  int Destino;
};
using DifFerias080 = teste::TesteProcedimentosCasos<TCasoDifFerias>;

TEST_P(DifFerias080, DestinoDoExcesso) {
  const TCasoDifFerias& k = GetParam();
  THarnessProcedimento h(tncfNormal, kMarco);
  Preparar(h, "98.02.01.01");
  h.c.FTemFerias = k.TemFerias;
  // The same excess in each case: 60 withheld against 49.5 due on 450. Only the destination
  // changes.
  h.c.FcurCalculoEvento = teste::CursorCalculados({{"98.02.01.01", kINSS, kMarco, 2, 300, 9, 60, 1}});
  h.Calculado(14000, 0, 450);
  // This table replaces the cursor that finds events by structure. It lists the INSS event again
  // next to the vacation-difference event, since a lookup by structure during the run sees only
  // these two rows.
  std::vector<teste_container::TEventoCfg> tabela = {teste_container::Evento(1, kINSS, "98.02.01.01", 3, 80),
                                                     teste_container::Evento(2, 600, "03.01.51.02", 2, 0)};
  h.c.FCloneCurEventoEstrut = teste_container::CursorEvento(tabela, "CODIGOESTRUT");
  // Edit changes the current row, so the cursor must first stand on the vacation-difference event;
  // without the FindKey the flag could end up on the INSS event. Post then stores the change
  // before the run reads it.
  h.c.FCloneCurEventoEstrut->FindKey({pl::Variant(std::string("03.01.51.02"))});
  h.c.FCloneCurEventoEstrut->Edit();
  h.c.FCloneCurEventoEstrut->Fields(11)->SetAsInteger(k.InssFerias);
  h.c.FCloneCurEventoEstrut->Post();
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Valor, 0) << k.Nome;
  for (int acc : {13981, 14003}) EXPECT_DOUBLE_EQ(ValorDe(h, acc), acc == k.Destino ? 10.5 : 0) << k.Nome;
}

// Both conditions are needed for 14003. Vacation without the flag, or the flag without vacation,
// sends the excess to the ordinary refund 13981.
INSTANTIATE_TEST_SUITE_P(Tabela, DifFerias080,
                         ::testing::Values(TCasoDifFerias{"férias e diferença com INSS férias", true, 1, 14003},
                                           TCasoDifFerias{"férias, diferença sem INSS férias", true, 0, 13981},
                                           TCasoDifFerias{"sem férias no mês", false, 1, 13981}));

// December: a 13th-salary excess is checked again against the 13th salary
// paid in the month's 13th-salary calculations (their value times the
// event's 13th-salary INSS incidence).
struct TCasoDezembro {
  // Valor and Base are what the event records after the second check. Devolvido is what is still
  // left for refund in 13982.
  const char* Nome;
  double Decimo;  // 13th salary paid in the type-21 calculation
  double Valor, Base, Devolvido;
};
using Dezembro080 = teste::TesteProcedimentosCasos<TCasoDezembro>;

TEST_P(Dezembro080, ReconferenciaDo13) {
  const TCasoDezembro& k = GetParam();
  THarnessProcedimento h(tncfNormal, kDezembro);
  Preparar(h, "98.02.04.01");
  // Event 500 stands for the 13th-salary payment. It has no calculation procedure (0) because only
  // its earlier row and its incidence matter, but it must be registered before the FindKey below
  // can find it.
  h.Evento(500, "04.02.01.01", 0, 2);
  h.c.FcurCalculoEvento =
      teste::CursorCalculados({{"98.02.04.01", kINSS, kDezembro, 2, 450, 9, 60, tncfDecTerSal},
                               {"04.02.01.01", 500, kDezembro, 2, 0, 0, k.Decimo, tncfDecTerSal}});
  // The month itself brings no 13th-salary base, so the first pass works from the earlier 450
  // alone: 49.5 due, 60 withheld, 10.5 in excess. That excess is what sets off the second check.
  h.Calculado(13954, 0, 0);
  h.c.FCloneCurEvento->FindKey({pl::Variant(500)});
  h.c.FCloneCurEvento->Edit();
  // Column 10 is the event's 13th-salary INSS incidence. With 1 the payment counts in full, so the
  // paid amounts in the table enter the check unchanged.
  h.c.FCloneCurEvento->Fields(10)->SetAsInteger(1);
  h.c.FCloneCurEvento->Post();
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_DOUBLE_EQ(ValorDe(h, 13982), k.Devolvido) << k.Nome;
}

// In the last row the contribution on the recorded base of 550 is 28.5 + 250 * 14% = 63.5. Less
// the 60 already withheld, 3.5 is still due, so the refund turns into a small charge.
INSTANTIATE_TEST_SUITE_P(Tabela, Dezembro080,
                         ::testing::Values(TCasoDezembro{"13º pago abaixo da faixa: devolve", 50, 0, 0, 10.5},
                                           TCasoDezembro{"base com o excedente no teto: nada", 800, 0, 0, 0},
                                           // Recalculated above what was withheld: nothing to hand back.
                                           TCasoDezembro{"recalculado acima do retido: fica", 700, 3.5, 550, 0}));

// Complementary payrolls of a salary advance take over the INSS event of the
// complemented period, or nothing when it had none.
struct TCasoComplementar {
  int Tipo;
  // Whether the complemented period has an INSS row to take over.
  bool ComLinha;
};
using Complementar080 = teste::TesteProcedimentosCasos<TCasoComplementar>;

TEST_P(Complementar080, AssumeOEventoDoPeriodoComplementado) {
  const TCasoComplementar& k = GetParam();
  THarnessProcedimento h(k.Tipo, kMarco);
  Preparar(h, "98.02.01.01");
  // The complemented period. The earlier row below uses the same code 5; with another code it
  // would not be the event to take over.
  h.c.FCodigoPerCalcCompl = 5;
  // Kind 2 is the salary-advance discount that switches the take-over on. The test further down
  // uses kind 1 and gets a normal calculation instead.
  h.c.FTipoDctoCompl = 2;
  std::vector<TLinhaCalculada> l;
  if (k.ComLinha) l.push_back({"98.02.01.01", kINSS, kMarco, 5, 800, 9, 72, tncfNormal});
  h.c.FcurCalculoEvento = teste::CursorCalculados(l);
  // This base alone would give 49.5. It is loaded so that the results 72 and 0 show that the bands
  // were bypassed, and not merely that there was nothing to calculate.
  h.Calculado(14000, 0, 450);
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Base, k.ComLinha ? 800 : 0) << k.Tipo;
  EXPECT_DOUBLE_EQ(r.Referencia, k.ComLinha ? 9 : 0) << k.Tipo;
  EXPECT_DOUBLE_EQ(r.Valor, k.ComLinha ? 72 : 0) << k.Tipo;
}

// The types with a row take over base 800, rate 9 and value 72 as they stand. Without a row, the
// event stays empty even though the month has a base.
INSTANTIATE_TEST_SUITE_P(Tabela, Complementar080,
                         ::testing::Values(TCasoComplementar{5, true}, TCasoComplementar{6, true},
                                           TCasoComplementar{7, true}, TCasoComplementar{15, true},
                                           TCasoComplementar{5, false}, TCasoComplementar{15, false}));

// Without the salary-advance discount kind, a complementary payroll computes
// its own INSS, and what the complemented period withheld beyond it is noted
// for refund.
TEST_F(Fluxo080Unico, ComplementarSemAdiantamentoCalcula080) {
  THarnessProcedimento h(tncfFolhaCompl, kMarco);
  Preparar(h, "98.02.01.01");
  h.c.FCodigoPerCalcCompl = 5;
  h.c.FTipoDctoCompl = 1;
  // The row is the same kind as in the take-over test, but here it only counts as INSS already
  // withheld: 49.5 is charged in full and 72 - 49.5 = 22.5 goes to 13981.
  h.c.FcurCalculoEvento = teste::CursorCalculados({{"98.02.01.01", kINSS, kMarco, 5, 300, 9, 72, tncfNormal}});
  h.Calculado(14000, 0, 450);
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Valor, 49.5);
  EXPECT_DOUBLE_EQ(ValorDe(h, 13981), 72 - 49.5);
}

// A value launched by the user stays the event's value on every path.
TEST_F(Fluxo080Unico, ValorLancadoPermanece080) {
  {
    THarnessProcedimento h(tncfNormal, kMarco);
    Preparar(h, "98.02.01.01");
    // Only the value is fixed by the launch. Base and reference are still worked out, so the event
    // shows 33.33 next to 450 and 14 instead of the calculated 49.5.
    h.Lancamentos({{kINSS, 0, 33.33}});
    h.Calculado(14000, 0, 450);
    const auto r = h.Executar(kINSS);
    EXPECT_DOUBLE_EQ(r.Valor, 33.33);
    EXPECT_DOUBLE_EQ(r.Base, 450);
    EXPECT_DOUBLE_EQ(r.Referencia, 14);
  }
  {
    // An excess withheld does not clear it nor go to refund.
    THarnessProcedimento h(tncfNormal, kMarco);
    Preparar(h, "98.02.01.01");
    h.Lancamentos({{kINSS, 0, 5}});
    // Without the launched value this row would leave an excess of 10.5 and clear the event. With
    // it, the 5 stays and 13981 receives nothing.
    h.c.FcurCalculoEvento = teste::CursorCalculados({{"98.02.01.01", kINSS, kMarco, 2, 300, 9, 60, 1}});
    h.Calculado(14000, 0, 450);
    EXPECT_DOUBLE_EQ(h.Executar(kINSS).Valor, 5);
    EXPECT_DOUBLE_EQ(ValorDe(h, 13981), 0);
  }
  {
    // The complementary take-over does not replace it either.
    THarnessProcedimento h(tncfFolhaCompl, kMarco);
    Preparar(h, "98.02.01.01");
    h.Lancamentos({{kINSS, 0, 5}});
    h.c.FCodigoPerCalcCompl = 5;
    h.c.FTipoDctoCompl = 2;
    h.c.FcurCalculoEvento = teste::CursorCalculados({{"98.02.01.01", kINSS, kMarco, 5, 800, 9, 72, tncfNormal}});
    const auto r = h.Executar(kINSS);
    EXPECT_DOUBLE_EQ(r.Valor, 5);
    // The take-over still supplies the base of the complemented period; just the value 72 gives
    // way to the launched 5.
    EXPECT_DOUBLE_EQ(r.Base, 800);
  }
}

// An event whose structure names no base structure of other contracts does
// not use the one left by the INSS event calculated before it.
TEST_F(Fluxo080Unico, OutroContratoNaoPassaDeUmEventoAOutro080) {
  THarnessProcedimento h(tncfDecTerSal, kNovembro);
  Preparar(h, "98.02.01.01", true);
  constexpr int kAvos = 301;
  h.Evento(kAvos, "98.02.08.01", 80, 3);
  h.c.FAvos13 = 12;
  // The event's own base is 1200 and all 12 twelfths are earned, so it reaches the bands uncut.
  h.Total(kAvos, 1, 1200);
  // Links contract 7 of company 1 to contract 9 of the same company. The row in the next cursor
  // belongs to contract 9, and the two must agree or no outside base is found.
  h.c.FcurFuncOutroContr = teste_container::Cursor({{"CODIGOEMPRESA"},
                                                    {"CODIGOFUNCCONTR"},
                                                    {"TIPOOUTRO"},
                                                    {"CODIGOEMPRESAOUTRO"},
                                                    {"CODIGOFUNCCONTROUTRO"},
                                                    {"TIPOOUTROFORA", pl::ftString},
                                                    {"DATADEM", pl::ftDate},
                                                    {"ORDEMCALCULO"}},
                                                   {{1, 7, 1, 1, 9, "", teste_container::D(0), 0}},
                                                   "CODIGOEMPRESA;CODIGOFUNCCONTR");
  h.c.FcurCalculoEventoOutro = teste_container::Cursor(
      {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString}, {"SeqCalculo"},
       {"BaseEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}, {"Compet", pl::ftDate}},
      {{1, 9, "99.02.01.03.002", 1, 0.0, 1000.0, teste_container::D(kNovembro)}},
      "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;SeqCalculo");
  // The same procedure object serves both events, so its fields survive from one run to the next.
  // That is the risk tested here. The cast to a reference throws if procedure 80 is of another
  // class.
  auto& p = dynamic_cast<TmoxOProced080&>(h.Procedimento(80));

  const auto mensal = h.Executar(kINSS);
  EXPECT_EQ(p.FEstrutOutro, "99.02.01.03.002");
  EXPECT_DOUBLE_EQ(p.FBaseOutro, 1000);
  // The other contract's base counts for the bands and leaves the recorded base.
  EXPECT_DOUBLE_EQ(mensal.Valor, 75);
  // The own contract has no base, so the 75 is 1000 * 7.5% on the other contract's base, while the
  // recorded base stays 0.
  EXPECT_DOUBLE_EQ(mensal.Base, 0);

  // This run must come second, when the fields still hold 99.02.01.03.002 and 1000. If they were
  // not cleared, the bands would see 2200 instead of 1200, and the value would no longer be 1200 *
  // 7.5% = 90.
  const auto avos = h.Executar(kAvos);
  EXPECT_EQ(p.FEstrutOutro, "");
  EXPECT_DOUBLE_EQ(p.FBaseOutro, 0);
  EXPECT_DOUBLE_EQ(avos.Base, 1200);
  EXPECT_DOUBLE_EQ(avos.Valor, 90);
}

// With the calculation memory on, each band is a line with its base, rate and
// value, and the value formula names what was already withheld.
TEST_F(Fluxo080Unico, MemoriaDasFaixas080) {
  THarnessProcedimento h(tncfNormal, kMarco);
  Preparar(h, "98.02.01.01");
  // The memory must be on before Executar, since its text is written during the calculation.
  h.Memoria(true);
  // 150 fills the first band and half of the second: 100 * 7.5% + 50 * 9% = 7.5 + 4.5 = 12. That
  // gives one complete and one residual band to look for in the text.
  h.Calculado(14000, 0, 150);
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Valor, 12);
  EXPECT_NE(r.Memoria.find("Faixa Completa :0 até 100\n"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Faixa Residual :100,01 até 200\n"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Base = 50\n"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Alíquota = 9\n"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Valor  = 4,5\n"), std::string::npos) << r.Memoria;
  // The bands above 200 are not reached and must leave no entry, so the list holds two and not
  // four.
  ASSERT_EQ(h.c.FListaFaixaINSS[kINSS].size(), 2u);
  EXPECT_EQ(int(h.c.FIndicadorINSS), 1);
}

}  // namespace

namespace {

// In a complementary payroll, what the monthly payroll of the complemented
// period based and withheld, less what the collective-agreement payrolls of
// the competence already took.
TEST_F(Fluxo080Unico, DiferencaDaFolhaNormalEDoDissidio080) {
  // Calls the difference method directly, without Executar, so the test itself has to supply what
  // the method reads: container, event code, structure and month.
  THarnessProcedimento h(tncfFolhaApurDifSalRascunhoCalc, kMarco);
  Preparar(h, "98.02.01.01");
  h.c.FCodigoPerCalcCompl = 5;
  h.c.FcurCalculoEvento = teste::CursorCalculados({{"98.02.01.01", kINSS, kMarco, 5, 1000, 9, 100, tncfNormal},
                                                   {"98.02.01.01", kINSS, kMarco, 8, 400, 9, 40, 6},
                                                   {"98.02.01.01", kINSS, kMarco, 9, 300, 9, 30, 6}});
  // Lists period 8 as the only collective-agreement calculation. The row of period 9 has the same
  // type 6 but is not listed, so it is not deducted: 1000 - 400 = 600 and 100 - 40 = 60.
  h.c.curPerCalculoDissidio = teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOPERCALCULO"}}, {{1, 8}});
  auto& p = dynamic_cast<TmoxOProced080&>(h.Procedimento(80));
  p.SetContainer()(&h.c);
  p.SetCodigoEvento(kINSS);
  p.SetEstruturaEvento("98.02.01.01");
  p.FCompet = kMarco;
  const TrBaseValor d = p.PegarDiferencaBaseNormalECompDissidioColet();
  EXPECT_DOUBLE_EQ(d.Base, 600);
  EXPECT_DOUBLE_EQ(d.Valor, 60);
  // Same data with another calculation type: the difference is then zero, so the type decides and
  // not the rows.
  h.c.FCodigoTipoCalc = tncfFolhaCompl;
  EXPECT_DOUBLE_EQ(p.PegarDiferencaBaseNormalECompDissidioColet().Base, 0);
}

// The 13th-salary INSS of a complementary payroll counts what the monthly
// payroll already based and withheld, unless the company calculates the
// employer contribution by the eSocial rules.
class Patronal080 : public teste::TesteProcedimentos {
 protected:
  // The hook is global and outlives the test. Clearing it here, even after a failed check, keeps
  // the lambda from changing the rule for later tests.
  void TearDown() override { UsarCalculoPatronaleSocialAtual() = nullptr; }
};

TEST_F(Patronal080, DecimoTerceiroDaComplementar) {
  for (bool patronal : {false, true}) {
    // Answers for any company and date. The flag is captured by value, so the stored function does
    // not depend on the loop variable.
    UsarCalculoPatronaleSocialAtual() = [patronal](int, pl::TDateTime) { return patronal; };
    THarnessProcedimento h(tncfFolhaApurDifSalRascunhoCalc, kMarco);
    Preparar(h, "98.02.04.01");
    h.c.FCodigoPerCalcCompl = 5;
    // The monthly payroll withheld 100 on a base of 1000. The contribution comes to 70.5, the
    // amount for 600 in the short bands, so 100 - 70.5 = 29.5 is in excess. With the eSocial rule
    // on, this row is ignored and there is nothing to refund.
    h.c.FcurCalculoEvento = teste::CursorCalculados({{"98.02.04.01", kINSS, kMarco, 5, 1000, 9, 100, tncfNormal}});
    const auto r = h.Executar(kINSS);
    EXPECT_DOUBLE_EQ(r.Valor, 0) << patronal;
    EXPECT_DOUBLE_EQ(ValorDe(h, 13982), patronal ? 0 : 29.5) << patronal;
  }
}

}  // namespace
