/*
 * Runs the calculation of the 13th salary advance on a harness and compares the reference, amount,
 * base, stored totals, notices and calculation text. One setup function turns a case into
 * calculator state, and each test then calls Executar. Tests that need another payment date or
 * union rule override that state between the two steps, because the setup writes the same fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/Apoio13Salario.h"

namespace {

constexpr int kFuncRecebe13 = 15;  // the employee gets the 13th salary

using pl::EncodeDate;
using teste::THarnessProcedimento;
constexpr int kEvento = 400;
constexpr int kTipoValores = 1;
constexpr int kTipoAvos = 11;
const char* const kTituloAtraso = "Pagamentos de 13º Salário Adiantamento fora do prazo estabelecido pela legislação.";

// A and V go in as event totals of types 11 and 1. Pct is the advance percentage, put in union
// field 12. Referencia and Valor are expectations that the setup does not read, so tests outside
// the table leave them at 0.
struct TCaso040 {
  const char* Nome;
  int Mes;
  const char* Estrut;
  int Avos13, LicMat, AcidTrab, ServMilitar;
  int AuxMatern;
  double A, V, Pct;
  double Salario;  // event 5002; < 0: not calculated
  double Referencia, Valor;
};
using Procedimento040Casos = teste::TesteProcedimentosCasos<TCaso040>;
using Procedimento040 = teste::TesteProcedimentos;

// With pgto at 0 the payment falls on the 20th of the case's month. Union field 14 starts as "1";
// the test of the forbidden second advance sets it to "0".
void Preparar(THarnessProcedimento& h, const TCaso040& k, pl::TDateTime pgto = 0) {
  h.c.FCodigoTipoCalc = tncfDecTerAdiant;
  h.Funcionario({{kFuncRecebe13, true}});
  h.Competencia(EncodeDate(2024, k.Mes, 1));
  h.c.FDataPgto = pgto != 0 ? pgto : EncodeDate(2024, k.Mes, 20);
  h.c.FAvos13 = k.Avos13;
  h.c.FAvos13LicMat = k.LicMat;
  h.c.FAvos13AcidTrab = k.AcidTrab;
  h.c.FAvos13ServMilitar = k.ServMilitar;
  h.c.FAuxMatern = k.AuxMatern;
  h.Sindicato({{12, k.Pct}, {14, std::string("1")}});
  h.Evento(5002, "99.01.01.01", 0);
  h.Evento(kEvento, k.Estrut, 40, 2);
  // Event 5002 is always registered but gets a value only from 0 up, so -1 stands for a salary
  // that was not calculated, which differs from a salary of 0.
  if (k.Salario >= 0) h.Calculado(5002, k.Salario);
  h.Total(kEvento, kTipoAvos, k.A);
  h.Total(kEvento, kTipoValores, k.V);
}

TEST_P(Procedimento040Casos, Adiantamento) {
  const TCaso040& k = GetParam();
  THarnessProcedimento h;
  Preparar(h, k);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// Common structures apply the percentage: 3000 / 12 * 10 * 50% = 1250. With months in Avos13,
// leave structures do not: (2300 + 100) / 8 * 3 = 900. Without such months they fall back on the
// salary, 2000 * 50% / 12 * 12 = 1000, and December then pays too, while a December case with
// months gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento040Casos,
    ::testing::Values(
        TCaso040{"novembro: 3000 / 12 * 10 * 50%", 11, "04.01.01.01", 10, 0, 0, 0, 0, 3000, 0, 50, -1, 10, 1250},
        TCaso040{"licença-maternidade soma os avos", 11, "04.01.01.01", 10, 2, 0, 0, 1, 3000, 0, 50, -1, 12, 1500},
        TCaso040{"auxílio 2 não soma os avos da licença", 11, "04.01.01.01", 10, 2, 0, 0, 2, 3000, 0, 50, -1, 10,
                 1250},
        TCaso040{"1000 / 12 * 7 * 33%", 7, "04.01.01.01", 7, 0, 0, 0, 0, 1000, 0, 33, -1,
                 7, 192.5},
        TCaso040{"dezembro com avos: nada", 12, "04.01.01.01", 12, 0, 0, 0, 0, 3000, 0, 50, -1, 0, 0},
        TCaso040{"acidente: (A + V) / 8 * 3", 9, "04.06.01.03", 8, 0, 3, 0, 0, 2300, 100, 50, -1, 3, 900},
        TCaso040{"militar: (A + V) / 8 * 2", 9, "04.08.01.03", 8, 0, 0, 2, 0, 2400, 0, 50, -1, 2, 600},
        TCaso040{"militar sem avos do afastamento: zero", 9, "04.08.01.03", 8, 0, 0, 0, 0, 2400, 0, 50, -1, 0, 0},
        TCaso040{"sem avos: acidente pelo salário, 2000 * 50% / 12 * 12", 9, "04.06.01.03", 0, 0, 12, 0, 0, 0, 0,
                 50, 2000, 12, 1000},
        TCaso040{"sem avos em dezembro também", 12, "04.08.01.03", 0, 0, 0, 6, 0, 0, 0, 50, 2000, 6, 500},
        TCaso040{"sem avos e sem 5002: zero", 9, "04.06.01.03", 0, 0, 12, 0, 0, 0, 0, 50, -1, 12, 0},
        TCaso040{"sem avos, estrutura comum: nada", 9, "04.01.01.01", 0, 0, 12, 0, 0, 3000, 0, 50, 2000, 0, 0}));

// The event also keeps figures from before the percentage: 3000 / 12 * 10 = 2500 as the full 13th,
// and 3000 for the whole year. The advance itself is 1250.
TEST_F(Procedimento040, TotaisDoAdiantamento) {
  THarnessProcedimento h;
  Preparar(h, TCaso040{"", 11, "04.01.01.01", 10, 0, 0, 0, 0, 3000, 0, 50, -1, 0, 0});
  h.Executar(kEvento);
  TDadosEvento* e = nullptr;
  ASSERT_TRUE(h.c.GetEvento(kEvento, e));
  EXPECT_DOUBLE_EQ(e->Valor, 1250);
  EXPECT_DOUBLE_EQ(e->ValorTotal13Int, 2500);
  EXPECT_DOUBLE_EQ(e->ValorTotalAnual, 3000);
  EXPECT_DOUBLE_EQ(e->ValorTotal13Adto, 1250);
}

struct TCasoPrazo {
  pl::TDateTime Pgto;
  bool Aviso;
};
using Procedimento040Prazo = teste::TesteProcedimentosCasos<TCasoPrazo>;

// The competence stays in November and only the payment date moves. 30 November is the last date
// without a notice and 1 December the first with one; the amount is 1250 either way.
TEST_P(Procedimento040Prazo, PagamentoForaDoPrazo) {
  const TCasoPrazo& k = GetParam();
  THarnessProcedimento h;
  Preparar(h, TCaso040{"", 11, "04.01.01.01", 10, 0, 0, 0, 0, 3000, 0, 50, -1, 0, 0}, k.Pgto);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 1250);
  // The notice has an empty detail, so the title is followed by a line holding just the two-space
  // indent.
  EXPECT_EQ(h.TextoAvisos(), k.Aviso ? std::string(kTituloAtraso) + "\n  \n" : std::string());
}

INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento040Prazo,
                         ::testing::Values(TCasoPrazo{EncodeDate(2024, 12, 5), true},
                                           TCasoPrazo{EncodeDate(2024, 11, 30), false},
                                           TCasoPrazo{EncodeDate(2024, 12, 1), true}));

// 1250 is due and 1300 was already paid in June, so the difference of -50 becomes 0.
TEST_F(Procedimento040, DescontaOJaPagoENuncaFicaNegativo) {
  THarnessProcedimento h;
  Preparar(h, TCaso040{"", 11, "04.01.01.01", 10, 0, 0, 0, 0, 3000, 0, 50, -1, 0, 0});
  teste::CalculosAnteriores13(
      h, {{"04.01.01.01", kEvento, EncodeDate(2024, 6, 1), 3, 1300, tncfNormal, EncodeDate(2024, 6, 20)}});
  // Set after Preparar, which wrote 20 November. This date would bring the late notice if there
  // were an amount to pay.
  h.c.FDataPgto = EncodeDate(2024, 12, 5);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
  EXPECT_DOUBLE_EQ(r.Base, 0);
  // Nothing to pay: no late-payment notice.
  EXPECT_EQ(h.TextoAvisos(), "");
}

// An advance of 300 was paid in June and the union allows no second one. The result is 0, not the
// remaining 950, and the 80 to be added is left out as well.
TEST_F(Procedimento040, SegundoAdiantamentoProibidoTerminaSemAcrescentar) {
  THarnessProcedimento h;
  Preparar(h, TCaso040{"", 11, "04.01.01.01", 10, 0, 0, 0, 0, 3000, 0, 50, -1, 0, 0});
  // Repeats the percentage along with field 14, so that the zero result cannot come from a missing
  // percentage.
  h.Sindicato({{12, 50.0}, {14, std::string("0")}});
  h.Total(kEvento, 90, 80);  // an amount to add, left out
  teste::CalculosAnteriores13(
      h, {{"04.01.01.01", kEvento, EncodeDate(2024, 6, 1), 3, 300, tncfNormal, EncodeDate(2024, 6, 20)}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
}

// Uses the maternity case of the table, since the text names the leave months only when they are
// added to the others.
TEST_F(Procedimento040, Memoria) {
  THarnessProcedimento h;
  h.Memoria(true);
  Preparar(h, TCaso040{"", 11, "04.01.01.01", 10, 2, 0, 0, 1, 3000, 0, 50, -1, 0, 0});
  const auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("(Avos 13º) + (Avos 13º Lic Mat)"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("(((Base Calc Avos / Meses ou Dias Ano * Referência) + Base Calc Vlrs) * (% Adiant / 100))"),
            std::string::npos)
      << r.Memoria;
}

}  // namespace
