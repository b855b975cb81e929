/*
 * Runs the 13th salary on indemnified notice in a termination payroll and checks reference, amount
 * and calculation text. The system option, the contract's divisor and the union's rule on
 * additional days together decide whether the reference counts months or days. Each test builds
 * its own harness, marks the termination, sets those choices and the totals, and then executes.
 */
#include <gtest/gtest.h>

#include <string>

#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
constexpr int kEvento = 440;
constexpr int kTipoValores = 1;
constexpr int kTipoAvos = 11;
constexpr int kFuncRecebe13 = 15;
constexpr int kSitAvisoIndenizado = 80;

// A termination with indemnified notice of an employee who gets the 13th.
void Rescisao(THarnessProcedimento& h) {
  h.Funcionario({{kFuncRecebe13, true}});
  h.Situacao(kSitAvisoIndenizado, 30 * 60);
}

// Avos and Valores are the totals of types 11 and 1, while AvosAPI is the month count for the
// notice.
struct TCaso044 {
  const char* Nome;
  int Forma;                 // system option: 2 counts the notice in days
  const char* Proporc13Dia;  // contract type: "1" divides the 13th by 365
  const char* Estrut;
  int AvosAPI;
  int DiasAviso, DiasAdic;
  bool SindAdic;
  double Avos, Valores;
  double Referencia, Valor;
};
using Procedimento044Casos = teste::TesteProcedimentosCasos<TCaso044>;
using Procedimento044 = teste::TesteProcedimentos;

TEST_P(Procedimento044Casos, AvisoPrevioIndenizado) {
  const TCaso044& k = GetParam();
  THarnessProcedimento h(tncfRescisao);
  Rescisao(h);
  h.c.FFormaCalcFer13Sal = k.Forma;
  h.c.FAvos13API = k.AvosAPI;
  h.TipoContrato({{12, std::string(k.Proporc13Dia)}});
  h.Rescisao({{4, k.DiasAviso}, {5, k.DiasAdic}});
  h.Sindicato({{5, k.SindAdic}});
  h.Evento(kEvento, k.Estrut, 44, 2);
  h.Total(kEvento, kTipoAvos, k.Avos);
  h.Total(kEvento, kTipoValores, k.Valores);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// By months: 1200 / 12 * 2 + 50 = 250. By days: 3600 / 12 / 30 * (30 + 9) = 390, or 300 when the
// union flag is off and the 9 are ignored. Field 12 at "1" overrides the day count: 3650 / 365 * 1
// = 10. Outside 05.13 only the values remain.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento044Casos,
    ::testing::Values(
        TCaso044{"avos: 3600 / 12 * 1", 1, "0", "05.13.01.01", 1, 30, 9, true, 3600, 0, 1, 300},
        TCaso044{"avos somam os valores", 1, "0", "05.13.01.01", 2, 0, 0, false, 1200, 50, 2, 250},
        TCaso044{"dias com adicional do sindicato", 2, "0", "05.13.01.01", 1, 30, 9, true, 3600, 0, 39, 390},
        TCaso044{"dias sem adicional do sindicato", 2, "0", "05.13.01.01", 1, 30, 9, false, 3600, 0, 30, 300},
        TCaso044{"dias, mas 13º por dias do ano: avos / 365", 2, "1", "05.13.01.01", 1, 30, 9, true, 3650, 0, 1,
                 10},
        TCaso044{"fora de 05.13: só os valores", 1, "0", "05.01.01.01", 1, 30, 9, true, 3600, 75, 0, 75}));

// With option 2 and divisor "1" the amount follows the month count, yet the text still carries the
// label for days.
TEST_F(Procedimento044, MemoriaDiasComDivisorDoAno) {
  THarnessProcedimento h(tncfRescisao);
  h.Memoria(true);
  Rescisao(h);
  h.c.FFormaCalcFer13Sal = 2;
  h.c.FAvos13API = 1;
  h.TipoContrato({{12, std::string("1")}});
  h.Evento(kEvento, "05.13.01.01", 44, 2);
  h.Total(kEvento, kTipoAvos, 3650);
  const auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("Dias 13º API"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("((Base Calc Vlrs) + (Base Calc Avos / Meses ou Dias Ano * Referência))"),
            std::string::npos)
      << r.Memoria;
}

}  // namespace
