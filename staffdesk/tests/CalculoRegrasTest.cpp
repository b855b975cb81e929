// Rules of the payroll calculation screen that need no database.
#include <gtest/gtest.h>

#include "staffdesk/calculation/CalculoRegras.h"

using namespace staffdesk;

// The type goes in after the first " - " only: "12 - 13o. Salário - Parcela" with type 20 keeps
// its second dash untouched. A text without that separator comes back unchanged.
TEST(CalculoRegras, PeriodLookupTextIsMarkedWithTheCalculationType) {
  struct Caso {
    const char* texto;
    int tipo;
    const char* esperado;
  } casos[] = {
      {"5 - Folha Março", 1, "5 - 1 - Folha Março"},
      {"7 - Complementar", 2, "7 - 2 - Complementar"},
      {"12 - 13o. Salário - Parcela", 20, "12 - 20 - 13o. Salário - Parcela"},
      {"Sem traço", 1, "Sem traço"},
  };
  for (const Caso& c : casos) EXPECT_EQ(MarcarTipoCalculoTexto(c.texto, c.tipo), c.esperado) << c.texto;
}

TEST(CalculoRegras, AgreementCheckAndNotificationsFollowTheirTypes) {
  // Scans the whole range so that a type switched on by mistake is noticed too.
  for (int tipo = 0; tipo <= 70; ++tipo)
    EXPECT_EQ(TipoCalculoVerificaDissidio(tipo), tipo == 5 || tipo == 7 || tipo == 9) << tipo;
  // Either flag alone is enough to suppress the notifications.
  for (int tipo : {1, 20, 21, 23, 60, 61}) {
    EXPECT_TRUE(MostrarNotificacoesAposCalculo(tipo, false, false)) << tipo;
    EXPECT_FALSE(MostrarNotificacoesAposCalculo(tipo, true, false)) << tipo;
    EXPECT_FALSE(MostrarNotificacoesAposCalculo(tipo, false, true)) << tipo;
  }
  for (int tipo : {0, 2, 5, 22, 62}) EXPECT_FALSE(MostrarNotificacoesAposCalculo(tipo, false, false)) << tipo;
}

// Blanks are trimmed first; then empty gives 0, a single number 1, and numbers separated by
// semicolons 2. The ranges and the plain text "x" give 3.
TEST(CalculoRegras, CompanySelectionKinds) {
  struct Caso {
    const char* selecao;
    int tipo;
  } casos[] = {{"", 0}, {"  ", 0}, {"15", 1}, {" 15 ", 1}, {"1;2", 2}, {"1-5", 3}, {"1..5", 3}, {"x", 3}};
  for (const Caso& c : casos) EXPECT_EQ(TipoSelecaoEmpresa(c.selecao), c.tipo) << "'" << c.selecao << "'";
}
