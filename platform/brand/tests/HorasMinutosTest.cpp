// Minutes shown as hours text, and the rural commercialisation rates.
#include <gtest/gtest.h>

#include "platform/brand/HorasMinutos.h"
#include "platform/brand/RecebimentoValores.h"
#include "platform/core/DateUtils.h"

namespace {

// The number of h's is a minimum width, not a limit: 60125 minutes are 1002 hours and 5 minutes
// and keep all four digits. In hundredths, 528 minutes are 8 hours and 48/60, shown as 80. The
// sign goes before the padded hours.
TEST(HorasMinutos, PatternDigitsHundredthsAndSign) {
  struct Caso {
    long long minutos;
    const char* formato;
    bool centesimal;
    const char* esperado;
  } casos[] = {
      {528, "%hhh:%mm", false, "008:48"},  {528, "%hhh:%mm", true, "008:80"},
      {0, "%hhh:%mm", false, "000:00"},    {61, "%h:%m", false, "1:01"},
      {60125, "%hhh:%mm", false, "1002:05"}, {-90, "%hh:%mm h", false, "-01:30 h"},
      {45, "%hhh:%mm", true, "000:75"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(pl::ConverteMinutoEmHoraStr(c.minutos, c.formato, c.centesimal), c.esperado) << c.minutos;
}

// On a value of 10000 an amount of 170 is 1.7 percent. The company share depends on both year and
// classification: 7 pays 250 in 2017 and 170 in 2019, while 8 still pays 250 in 2019. Type 7 or
// origin 2 gives zero in all three amounts.
TEST(RecebimentoValores, RatesByProducerKindYearAndCommercialisation) {
  struct Caso {
    int ano, classif, tipo, origem;
    double parte, rat, senar;
  } casos[] = {
      {2019, 7, 2, 4, 170, 10, 25},  {2017, 7, 2, 4, 250, 10, 25}, {2019, 8, 2, 7, 250, 10, 25},
      {2019, 22, 2, 8, 120, 10, 20}, {2017, 21, 3, 4, 200, 10, 20}, {2019, 7, 7, 4, 0, 0, 0},
      {2019, 7, 2, 2, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    pl::TnRecebimentoValoresHelper h(pl::EncodeDate(c.ano, 3, 15), 10000, 2, c.tipo, c.classif, c.origem);
    h.Calcular();
    EXPECT_DOUBLE_EQ(h.ValorParteEmpresa(), c.parte) << c.ano << " " << c.classif << " " << c.tipo;
    EXPECT_DOUBLE_EQ(h.ValorRAT(), c.rat) << c.ano << " " << c.classif;
    EXPECT_DOUBLE_EQ(h.ValorSENAR(), c.senar) << c.ano << " " << c.classif;
  }
  // The rate is the sum of the three parts: 2.0 + 0.1 + 0.2 up to the end of 2017, and 1.2 + 0.1 +
  // 0.2 from 1 January 2018.
  EXPECT_DOUBLE_EQ(pl::ObterPencentualRetencaoINSSProdRural(pl::EncodeDate(2017, 12, 31), 4), 2.3);
  EXPECT_DOUBLE_EQ(pl::ObterPencentualRetencaoINSSProdRural(pl::EncodeDate(2018, 1, 1), 7), 1.5);
  EXPECT_DOUBLE_EQ(pl::ObterPencentualRetencaoINSSProdRural(pl::EncodeDate(2018, 1, 1), 2), 0);
}

}  // namespace
