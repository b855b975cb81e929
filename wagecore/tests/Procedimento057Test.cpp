// Procedure 057: transport voucher, meal and benefit discounts.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento057 = teste::TesteProcedimentos;

constexpr int kEvento = 570;
constexpr int kTipoValores = 1;
constexpr int kEscala = 3;  // the employee's benefit schedule

struct TBeneficio {
  int Tipo;
  int Dia;  // of March 2024
  double Total;
};

// One row of the table. Estrut picks the branch under test, the three Util columns hold the
// company's setting for each kind of discount, and Valor is the discount expected.
struct TCaso057 {
  const char* Nome;
  const char* Estrut;
  int TipoCalc;
  int UtilValeTransp, UtilRefeicao, UtilBeneficio;
  bool TemEscalaVT;
  double TotalVT, TotalRefeicao;
  std::vector<TBeneficio> Beneficios;
  double Valor;
};
using Procedimento057Casos = teste::TesteProcedimentosCasos<TCaso057>;

// Fills every cursor whatever the structure, so a row that expects 0 gets it from its settings and
// not from a cursor left unset. Since the percentage gives 60 in each row, the expected value
// tells the branch: 60 is the plain percentage, 45 or 30 a ceiling, 65 or 25 a sum of benefits.
void Preparar(THarnessProcedimento& h, const TCaso057& k) {
  h.CfgEmpresa({{10, k.UtilValeTransp}, {18, k.UtilRefeicao}, {32, k.UtilBeneficio}});
  h.c.FcurFuncionario = THarnessProcedimento::CursorPosicional(
      50, {{{0, 1}, {1, THarnessProcedimento::kEmpresa}, {2, THarnessProcedimento::kContrato}, {20, kEscala}}}, false,
      {{0, "ORDEMCALCULO"}, {1, "CODIGOEMPRESA"}, {2, "CODIGOFUNCCONTR"}, {20, "CODIGOESCALABENEFICIO"}});
  // Set for the normal payroll rows too: a benefit on the 20th yields 0 there and counts only when
  // the calculation type is tncfRescisao.
  h.c.FDataDemFunc = pl::EncodeDate(2024, 3, 15);
  h.Evento(kEvento, k.Estrut, 57).ValorCalculo = 6;
  h.Total(kEvento, kTipoValores, 1000);  // 6 % of 1000 = 60
  h.c.FcurValeTransp = THarnessProcedimento::CursorPosicional(3, {{{2, k.TotalVT}}}, true);
  h.c.FcurRefeicao = THarnessProcedimento::CursorPosicional(3, {{{2, k.TotalRefeicao}}}, true);
  // One row means the employee has a transport schedule. With the empty cursor the discount is 0,
  // even in mode 3 with a received total of 80.
  if (k.TemEscalaVT)
    h.c.FcurFuncEscalaValeTransp = THarnessProcedimento::CursorPosicional(5, {{{4, 1}}}, true);
  else
    h.c.FcurFuncEscalaValeTransp = THarnessProcedimento::CursorPosicional(5, {}, true);
  std::vector<TValores> linhas;
  // Column 2 repeats the schedule in column 20 of the employee, which ties these benefits to him.
  for (const auto& b : k.Beneficios)
    linhas.push_back({{2, kEscala}, {3, b.Tipo}, {4, pl::Variant::FromDate(pl::EncodeDate(2024, 3, b.Dia))},
                      {5, b.Total}});
  h.c.FcurBeneficio = THarnessProcedimento::CursorPosicional(
      6, linhas, true,
      {{0, "CodigoEmpresa"}, {1, "CodigoFuncContr"}, {2, "CodigoEscalaBeneficio"}, {3, "TipoBeneficio"},
       {4, "DataBeneficio"}, {5, "TotalBeneficio"}});
  // The index refers to the column names given to the cursor just above, so it has to be set after
  // the cursor is created.
  h.c.FcurBeneficio->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoEscalaBeneficio;TipoBeneficio;DataBeneficio");
}

TEST_P(Procedimento057Casos, Descontos) {
  const TCaso057& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  Preparar(h, k);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  // A discount that is not due must leave no base behind either. Rows with a value don't check the
  // base.
  if (r.Valor == 0) {
    EXPECT_DOUBLE_EQ(r.Base, 0) << k.Nome;
  }
}

// The ceiling rows compare 60 with the received total: 45 limits it, 80 does not. A total of 0
// shows how the modes differ: mode 2 limits to 0, mode 3 keeps 60. For benefit type 2 the result
// is 40 + 25 = 65, above the percentage, and the amounts of types 1 and 3 stay out.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento057Casos,
    ::testing::Values(
        TCaso057{"vale transporte limitado ao recebido", "01.01.18.01", tncfNormal, 2, 0, 0, true, 45, 0, {}, 45},
        TCaso057{"vale transporte abaixo do recebido", "01.01.18.01", tncfNormal, 2, 0, 0, true, 80, 0, {}, 60},
        TCaso057{"vale transporte modo 2 sem total", "01.01.18.01", tncfNormal, 2, 0, 0, true, 0, 0, {}, 0},
        TCaso057{"modo 3 nunca limita", "01.01.18.01", tncfNormal, 3, 0, 0, true, 0, 0, {}, 60},
        TCaso057{"sem escala de vale transporte", "01.01.18.01", tncfNormal, 3, 0, 0, false, 80, 0, {}, 0},
        TCaso057{"refeição limitada", "01.01.19.01", tncfNormal, 0, 2, 0, false, 0, 30, {}, 30},
        TCaso057{"refeição abaixo do total", "01.01.19.01", tncfNormal, 0, 4, 0, false, 0, 70, {}, 60},
        TCaso057{"refeição sem uso", "01.01.19.01", tncfNormal, 0, 1, 0, false, 0, 70, {}, 0},
        TCaso057{"benefício desligado", "01.01.20.02", tncfNormal, 0, 0, 1, false, 0, 0, {{2, 5, 40}}, 0},
        // The received totals of the type replace the percentage.
        TCaso057{"benefício tipo 2", "01.01.20.02", tncfNormal, 0, 0, 2, false, 0, 0,
                 {{1, 5, 11}, {2, 5, 40}, {2, 20, 25}, {3, 5, 13}}, 65},
        TCaso057{"outra estrutura de benefício fica no percentual", "01.01.20.09", tncfNormal, 0, 0, 2, false, 0, 0,
                 {{2, 5, 40}}, 60},
        TCaso057{"refeição após rescisão fora da rescisão", "01.01.20.06", tncfNormal, 0, 0, 2, false, 0, 0,
                 {{5, 20, 40}}, 0},
        // Only the benefits dated after the dismissal on the 15th.
        TCaso057{"refeição após rescisão", "01.01.20.06", tncfRescisao, 0, 0, 2, false, 0, 0,
                 {{5, 10, 40}, {5, 20, 25}}, 25}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// Repeats the first row of the table with the calculation memory on, to check that the ceiling is
// explained in it. The last field of the case is 0 because Preparar doesn't read the expected
// value.
TEST_F(Procedimento057, MemoriaDoTetoDoValeTransporte) {
  THarnessProcedimento h;
  h.Memoria(true);
  Preparar(h, TCaso057{"", "01.01.18.01", tncfNormal, 2, 0, 0, true, 45, 0, {}, 0});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 45);
  EXPECT_NE(r.Memoria.find("Teto Máximo = 45"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Valor Cálculo"), std::string::npos) << r.Memoria;
}

}  // namespace
