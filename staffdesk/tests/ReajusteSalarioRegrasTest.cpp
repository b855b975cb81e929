// The salary rule of a collective-agreement adjustment and the motive kinds
// that carry an effect date, without a database.
#include <gtest/gtest.h>

#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"

namespace {

using namespace staffdesk;

TEST(ReajusteSalarioRegras, NewSalaryByRuleTypeAndAdmission) {
  const struct {
    const char* aplicar;
    int normativo, tipo;
    double anterior, fator;
    bool antes;
    double piso, esperado;
  } casos[] = {
      {"1;2;3", 1, tsMensal, 1000, 1.10, true, 1050, 1050},   // Sempre: the floor above the previous salary
      {"1;2;3", 2, tsMensal, 1000, 1.10, true, 1050, 1100},   // Somente quando menor: the larger
      {"1;2;3", 3, tsMensal, 1000, 1.10, true, 1050, 1100},   // Não Considerar
      {"1;2;3", 1, tsMensal, 1100, 1.10, true, 1050, 1210},   // floor below the previous salary
      {"1;2;3", 1, tsMensal, 900, 1.10, false, 1050, 1050},   // admitted in the base month, still raised
      {"1;2;3", 3, tsMensal, 900, 1.10, false, 1050, 900},    // ... and otherwise kept
      {"1;2;3", 1, tsComissao, 500, 1.10, true, 1050, 0},     // commission and piecework take none
      {"1;2;3", 1, tsTarefa, 500, 1.10, true, 1050, 0},
      {"2;3", 1, tsMensal, 1000, 1.10, true, 1050, 0},        // salary not chosen
      {"1", 3, tsMensal, 1000.005, 1.0, true, 0, 1000.01},    // rounded to cents
  };
  for (const auto& c : casos)
    EXPECT_NEAR(CalcularSalarioDissidio({c.aplicar, c.normativo}, c.anterior, c.tipo, c.fator, c.antes, c.piso),
                c.esperado, 1e-9)
        << c.aplicar << " " << c.normativo << " " << c.tipo << " " << c.anterior;
}

TEST(ReajusteSalarioRegras, NormativeInTheUnitOfTheSalary) {
  EXPECT_DOUBLE_EQ(NormativoNaUnidade(2200, tsHora, true, 13200), 10);    // 220 hours of the schedule
  EXPECT_DOUBLE_EQ(NormativoNaUnidade(2200, tsHora, true, 10560), 12.5);  // 176 hours
  EXPECT_DOUBLE_EQ(NormativoNaUnidade(2200, tsHora, false, 10560), 10);   // without the flag: 220 hours
  EXPECT_DOUBLE_EQ(NormativoNaUnidade(1500, tsDiario, false, 0), 50);
  EXPECT_DOUBLE_EQ(NormativoNaUnidade(1050.555, tsMensal, false, 0), 1050.56);
  EXPECT_DOUBLE_EQ(NormativoNaUnidade(2200, tsHora, true, 0), 0);         // no schedule: no floor
}

TEST(ReajusteSalarioRegras, AdvanceComplementLabelsAndEffectDateKinds) {
  EXPECT_NEAR(CalcularParcelaDissidio("1;2;3", 2, 100, 1.1), 110, 1e-9);
  EXPECT_DOUBLE_EQ(CalcularParcelaDissidio("1;3", 2, 100, 1.1), 100);
  EXPECT_NEAR(CalcularParcelaDissidio("3", 3, 50, 1.1), 55, 1e-9);
  EXPECT_EQ(DescrTipoSalario(tsComissao), "2-Comissão");
  EXPECT_EQ(DescrTipoSalario(tsBolsista), "7-Bolsista");
  EXPECT_EQ(DescrTipoSalario(9), "");
  for (int t = 0; t <= 11; ++t)
    EXPECT_EQ(TipoAlteracaoUsaDataEfeito(t), t != 0 && t != 5 && t != 11) << t;
}

}  // namespace
