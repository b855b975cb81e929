// Procedures 075, 076, 077 and 079 through the procedure harness: a launched
// percentage of the value bases, an intermittent worker's monthly net pay,
// the event's own percentage of the value bases, and the frame alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using pl::EncodeDate;
using teste::THarnessProcedimento;
using teste::TValores;
using Procedimentos075a079 = teste::TesteProcedimentos;

constexpr int kEvento = 750;
// Position of the eSocial category in the employee row given to Funcionario, not a category code;
// the 076 test stores 111 or 101 there.
constexpr int kFuncCategESocial = 46;

// ---- 075 and 077: a percentage of the value bases --------------------------------------

struct TCasoPercentual {
  const char* Nome;
  int Proced;
  double Base;
  double ValorCalculo;        // the event's own percentage (077)
  // Kept apart from RefLancada because a launch with reference 0 and no launch at all are separate
  // cases, even though both end with value 0.
  bool Lancado;               // a launch of the event (075)
  double RefLancada;
  double Valor, Referencia;
};
using PercentualCasos = teste::TesteProcedimentosCasos<TCasoPercentual>;

TEST_P(PercentualCasos, PercentualDasBases) {
  const TCasoPercentual& k = GetParam();
  THarnessProcedimento h;
  // An hour event: the frame keeps a launch of other kinds as it is.
  h.Evento(kEvento, "01.03.01.01", k.Proced, treHora).ValorCalculo = k.ValorCalculo;
  // The value base must be in the harness before Executar. The value is base times percentage over
  // 100, so 1000 at 10 gives 100, whether the 10 is launched (075) or belongs to the event (077).
  h.Total(kEvento, 1, k.Base);
  if (k.Lancado) h.Lancamentos({{kEvento, k.RefLancada, 0}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  // A base is reported only together with a value: a launch of 0 over 1000 yields base 0. The
  // reference does not follow that rule, since 077 without bases keeps its 10.
  EXPECT_DOUBLE_EQ(r.Base, k.Valor == 0 ? 0 : k.Base) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, PercentualCasos,
    ::testing::Values(
        TCasoPercentual{"075 referência lançada", 75, 1000, 0, true, 10, 100, 10},
        TCasoPercentual{"075 sem lançamento", 75, 1000, 0, false, 0, 0, 0},
        TCasoPercentual{"075 lançada zerada", 75, 1000, 0, true, 0, 0, 0},
        TCasoPercentual{"077 valor de cálculo", 77, 1000, 10, false, 0, 100, 10},
        TCasoPercentual{"077 sem bases", 77, 0, 10, false, 0, 0, 10}));

TEST_F(Procedimentos075a079, Proced077ProdutoNegativo) {
  THarnessProcedimento h;
  h.Evento(kEvento, "01.03.01.01", 77, 3).ValorCalculo = 10;
  h.Total(kEvento, 1, -1000);
  // The frame drops a negative result; the procedure's own value is the
  // product divided by 100 like a positive one.
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
  TmoxOProcedBase& p = h.Procedimento(77);
  // Calling the procedure directly leaves out the frame's treatment of the result, while the event
  // and total set above stay in force: -1000 * 10 / 100 = -100.
  ASSERT_TRUE(p.ExecutarInterno(kEvento));
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), -100);
}

TEST_F(Procedimentos075a079, Proced075Textos) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.03.01.01", 75, treHora);
  h.Total(kEvento, 1, 1000);
  h.Lancamentos({{kEvento, 10, 0}});
  // The run comes first because the calculation text read below carries its numbers, base 1000 and
  // reference 10.
  h.Executar(kEvento);
  TmoxOProcedBase& p = h.Procedimento(75);
  EXPECT_EQ(p.GetFormulaRefer(), "Refer. Ev Lançado");
  EXPECT_EQ(p.GetFormulaValor(), "(Vlr Base * Referencia / 100)");
  EXPECT_EQ(p.GetCalculoValor(), "1000 * 10 / 100");
  EXPECT_EQ(p.GetPropRefernciaFerias(), tpfFerias);
  EXPECT_EQ(h.Procedimento(77).GetPropRefernciaFerias(), tpfSempre);
}

// ---- 076: the intermittent worker's net pay of the competence ---------------------------

struct TLinhaIntermitente {
  pl::TDateTime Compet;
  int Evento, Convocacao;
  double Base, Refer, Valor;
};

void Intermitente(THarnessProcedimento& h, const std::vector<TLinhaIntermitente>& linhas) {
  std::vector<TValores> l;
  for (const auto& x : linhas)
    l.push_back({{3, pl::Variant::FromDate(x.Compet)}, {6, x.Evento}, {7, x.Convocacao}, {9, x.Base},
                 {10, x.Refer}, {11, x.Valor}});
  // The positions in this name list must match those used for the row values above; a number
  // changed in one place alone would put a value under another field's name.
  h.c.FcurIntermitenteEvento = THarnessProcedimento::CursorPosicional(
      12, l, true,
      {{3, "Compet"}, {6, "CodigoEvento"}, {7, "CodigoConvocacao"}, {9, "BaseEvento"}, {10, "ReferEvento"},
       {11, "ValorEvento"}});
}

TEST_F(Procedimentos075a079, Proced076SomaAsConvocacoesDoMes) {
  const pl::TDateTime mar = EncodeDate(2024, 3, 1), fev = EncodeDate(2024, 2, 1);
  // Only the two March rows of event 5020 count: 100 + 150 = 250 for base and value. The reference
  // is not summed (8 + 12 would be 20) but is the 12 of the second row. The February row and the
  // row of event 5002 carry large amounts so that counting either would show.
  const std::vector<TLinhaIntermitente> linhas = {{mar, 5020, 1, 100, 8, 100},
                                                  {mar, 5020, 2, 150, 12, 150},
                                                  {fev, 5020, 3, 999, 30, 999},
                                                  {mar, 5002, 1, 777, 40, 777}};
  // Both categories get the same rows and a new harness, so the category alone explains why 101
  // ends with zeros.
  for (int categoria : {111, 101}) {
    THarnessProcedimento h;
    h.Memoria(true);
    h.Funcionario({{kFuncCategESocial, categoria}});
    h.Evento(kEvento, "99.01.01.05", 76, 3);
    Intermitente(h, linhas);
    const auto r = h.Executar(kEvento);
    const bool intermitente = categoria == 111;
    EXPECT_DOUBLE_EQ(r.Referencia, intermitente ? 12 : 0) << categoria;
    EXPECT_DOUBLE_EQ(r.Base, intermitente ? 250 : 0) << categoria;
    EXPECT_DOUBLE_EQ(r.Valor, intermitente ? 250 : 0) << categoria;
    EXPECT_EQ(r.Memoria.find("750, Cálculo Intermitente convocação = 2 = 150") != std::string::npos, intermitente)
        << r.Memoria;
  }
}

// ---- 079: the frame alone ----------------------------------------------------------------

TEST_F(Procedimentos075a079, Proced079GuardaOQueOQuadroDa) {
  THarnessProcedimento h;
  h.Evento(kEvento, "01.03.01.01", 79, 3);
  // The launch gives event, reference and value, in that order; 5 and 123.45 must come out
  // unchanged, with no base involved.
  h.Lancamentos({{kEvento, 5, 123.45}});
  const auto r = h.Executar(kEvento);
  EXPECT_TRUE(r.Calculado);
  EXPECT_DOUBLE_EQ(r.Valor, 123.45);
  EXPECT_DOUBLE_EQ(r.Referencia, 5);
}

}  // namespace
