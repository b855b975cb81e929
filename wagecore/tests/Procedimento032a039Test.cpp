// Procedures 032 to 035 and 039: termination gratification, in-natura
// share, plain events and the indemnity before the FGTS option.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using pl::EncodeDate;
using teste::THarnessProcedimento;
using teste_container::D;

// Covers several small procedures, each with its own set-up under event 900. The termination cases
// run through local tables that vary dates and flags around the conditions for payment. The
// in-natura case checks changes to other events as well as the returned result, and the last test
// checks that launched values pass through unchanged.
constexpr int kEvento = 900;
constexpr int kTipoValores = 1;

class Procedimento032a039 : public teste::TesteProcedimentos {};

// Full years run from admission to the earlier of the option and the law date, and a remainder of
// 7 months adds one while exactly 5 does not. Each year is worth the base plus one twelfth: 2000 *
// 13 / 12 * 6 = 13000. An option date of 0 means that no option was made, and nothing is paid.
TEST_F(Procedimento032a039, Proced039IndenizacaoAntesDaOpcao) {
  struct Caso {
    const char* Nome;
    pl::TDateTime Adm, Opcao;
    double Referencia, Valor;
    // Rows that leave out the last two fields are terminations with the indemnity switched on; the
    // final two rows change one of them each.
    int Tipo = tncfRescisao;
    bool Flag = true;
  } casos[] = {
      // 6 years to the option and 7 months more
      {"limite na opção", EncodeDate(1980, 3, 1), EncodeDate(1986, 10, 1), 7, 15166.67},
      // 8 years to the law date and 7 months more
      {"limite na lei", EncodeDate(1980, 3, 1), EncodeDate(1990, 2, 1), 9, 19500},
      // exactly 5 months left: no more year
      {"resto de 5 meses", EncodeDate(1980, 3, 1), EncodeDate(1986, 8, 1), 6, 13000},
      {"admitido depois da lei", EncodeDate(1989, 3, 1), EncodeDate(1990, 2, 1), 0, 0},
      {"sem opção", EncodeDate(1980, 3, 1), 0, 0, 0},
      {"opção antes da admissão", EncodeDate(1980, 3, 1), EncodeDate(1979, 3, 1), 0, 0},
      {"folha mensal", EncodeDate(1980, 3, 1), EncodeDate(1986, 10, 1), 0, 0, tncfNormal},
      {"rescisão sem a indenização", EncodeDate(1980, 3, 1), EncodeDate(1986, 10, 1), 0, 0, tncfRescisao, false},
  };
  for (const Caso& k : casos) {
    THarnessProcedimento h(k.Tipo);
    h.Funcionario({{4, D(k.Adm)}, {12, D(k.Opcao)}});
    h.Rescisao({{16, k.Flag}});
    h.Evento(kEvento, "05.05.01.01", 39, 2);
    h.Total(kEvento, kTipoValores, 2000);
    const auto r = h.Executar(kEvento);
    EXPECT_NEAR(r.Referencia, k.Referencia, 1e-9) << k.Nome;
    // A tolerance this small accepts 15166.67 only if the value was rounded to cents, since 7
    // years give 15166.666...
    EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
  }
}

// The admission date decides which flag counts: MaisUmAno for January 2023, AteUmAno for July. The
// flags are set opposite to each other in the termination rows, so reading the wrong one swaps
// 1000 and 0. A refused payment keeps its 10 days as reference, while a monthly payroll shows
// neither.
TEST_F(Procedimento032a039, Proced032Gratificacao) {
  struct Caso {
    const char* Nome;
    pl::TDateTime Adm;
    bool MaisUmAno, AteUmAno;
    double Valor, Referencia;
    int Tipo = tncfRescisao;
  } casos[] = {
      {"mais de um ano, pago", EncodeDate(2023, 1, 15), true, false, 1000, 10},
      {"mais de um ano, não pago", EncodeDate(2023, 1, 15), false, true, 0, 10},
      {"até um ano, pago", EncodeDate(2023, 7, 15), false, true, 1000, 10},
      {"até um ano, não pago", EncodeDate(2023, 7, 15), true, false, 0, 10},
      {"folha mensal", EncodeDate(2023, 1, 15), true, true, 0, 0, tncfNormal},
  };
  for (const Caso& k : casos) {
    THarnessProcedimento h(k.Tipo);
    h.Funcionario({{4, D(k.Adm)}});
    // Field 7 holds the days of gratification: 3000 / 30 * 10 = 1000.
    h.Rescisao({{7, 10}, {17, k.MaisUmAno}, {18, k.AteUmAno}});
    h.Evento(kEvento, "05.06.01.01", 32, 2);
    h.Total(kEvento, kTipoValores, 3000);
    const auto r = h.Executar(kEvento);
    EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
    EXPECT_NEAR(r.Referencia, k.Referencia, 1e-9) << k.Nome;
  }
}

// The in-natura share leaves the base events and the earnings and discounts
// totals, so the net pay follows.
TEST_F(Procedimento032a039, Proced033ParcelaInNatura) {
  THarnessProcedimento h;
  // The share is 20 percent of each base event, 200 of the 1000 and 100 of the 500, which makes
  // the 300 expected below.
  h.c.FcurFuncAdicional = THarnessProcedimento::CursorPosicional(9, {{{6, 20.0}}}, true);
  h.Evento(100, "01.01.01.01", 1, 2);
  h.Evento(101, "01.02.01.01", 1, 2);
  h.Evento(5021, "99.01.01.21", 0);
  h.Evento(5022, "99.01.01.22", 0);
  h.Evento(5023, "99.01.01.23", 0);
  // The share itself is of class 2: it does not return to the earnings.
  h.Evento(kEvento, "01.03.01.01", 33, 3).Tipo = 2;
  h.Base(kEvento, 100, 1);
  h.Base(kEvento, 101, 1);
  h.Calculado(100, 1000).TipoEvento = 1;
  h.Calculado(101, 500).TipoEvento = 2;
  h.Calculado(5021, 1000);
  h.Calculado(5022, 500);
  h.Calculado(5023, 300);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, 300, 1e-9);
  // The base is the sum before the share is taken off, 1000 + 500; reading the events after they
  // are reduced would give 1200.
  EXPECT_NEAR(r.Base, 1500, 1e-9);
  EXPECT_NEAR(h.c.GetEvento(100)->Valor, 800, 1e-9);
  EXPECT_NEAR(h.c.GetEvento(101)->Valor, 400, 1e-9);
  EXPECT_NEAR(h.c.GetEvento(5021)->Valor, 800, 1e-9);
  // This total loses the 100 taken from event 101 and gains the 300 of the share itself.
  EXPECT_NEAR(h.c.GetEvento(5022)->Valor, 400 + 300, 1e-9);
  EXPECT_NEAR(h.c.GetEvento(5023)->Valor, 300, 1e-9);
  // The net pay (earnings less discounts) falls by the share of the earnings.
  EXPECT_NEAR(h.c.GetEvento(5021)->Valor - h.c.GetEvento(5023)->Valor, 1000 - 300 - 200, 1e-9);
  // Without base rows: nothing.
  THarnessProcedimento vazio;
  vazio.Evento(kEvento, "01.03.01.01", 33, 3);
  const auto z = vazio.Executar(kEvento);
  EXPECT_EQ(z.Valor, 0);
  EXPECT_EQ(z.Base, 0);
}

// Both procedures add no calculation of their own: a launched 123.45 comes back as it is, and
// without a launch the value is 0.
TEST_F(Procedimento032a039, Proced034e035SoOsValoresLancados) {
  for (int proced : {34, 35}) {
    THarnessProcedimento h;
    h.Evento(kEvento, "01.01.01.01", proced, 2);
    h.Lancamentos({{kEvento, 0, 123.45}});
    EXPECT_NEAR(h.Executar(kEvento).Valor, 123.45, 1e-9) << proced;
    THarnessProcedimento vazio;
    vazio.Evento(kEvento, "01.01.01.01", proced, 2);
    EXPECT_EQ(vazio.Executar(kEvento).Valor, 0) << proced;
  }
}

}  // namespace
