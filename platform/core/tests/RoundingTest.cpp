#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"

using namespace pl;

TEST(Rounding, RoundValorHalvesAwayFromZeroOnPrintedValue) {
  struct Case { double v; int d; double want; };
  const Case cases[] = {
      {2.675, 2, 2.68},   {-2.675, 2, -2.68}, {1.005, 2, 1.01},      {1.004999, 2, 1.0},
      {0.125, 2, 0.13},   {-0.125, 2, -0.13}, {2.5, 0, 3},           {-2.5, 0, -3},
      {1234.5678, 2, 1234.57}, {0.285, 2, 0.29}, {1.45, 1, 1.5},     {99.995, 2, 100.0},
      {1e-10, 2, 0.0},    {123456789.125, 2, 123456789.13},          {1250, -2, 1300},
      {0.1 + 0.2, 2, 0.3}, {0.0, 2, 0.0},     {4.2949672955e9, 0, 4294967296.0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundValor(c.v, c.d), c.want) << c.v << " " << c.d;
  EXPECT_FALSE(std::signbit(RoundValor(-0.001, 2)));  // no negative zero
}

TEST(Rounding, TruncateAndKinds) {
  struct Case { double v; int d; double want; };
  const Case cases[] = {
      {0.29 * 100, 0, 29}, {2.679, 2, 2.67},  {-2.679, 2, -2.67}, {1.1 * 3, 1, 3.3},
      {10.0 / 3, 4, 3.3333}, {0.57 * 100, 0, 57}, {-0.0099, 2, 0.0},
      // Values already cut stay as they are.
      {113.85, 2, 113.85}, {1.1, 1, 1.1},     {0.07, 2, 0.07},    {-1234.56, 2, -1234.56},
      {1518 * 0.075, 2, 113.85}, {4.35, 2, 4.35},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncateValor(c.v, c.d), c.want) << c.v << " " << c.d;
  EXPECT_EQ(RoundOrTruncateValor(2.675, 2, taTruncar), 2.67);
  EXPECT_EQ(RoundOrTruncateValor(2.675, 2, taArredondar), 2.68);
  EXPECT_EQ(RoundOrTruncateValor(2.675, 2, taArredondarPadrao), 2.68);
  EXPECT_EQ(RoundValorTruncate(10.0 - 3.335, 2), 6.67);
}

TEST(Rounding, WholeNumbersAndDivision) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Round(2.51), 3);
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_DOUBLE_EQ(Frac(-2.25), -0.25);
  EXPECT_THROW(Round(1e300), EConvertError);
  EXPECT_EQ(Dividir(5, 0), 0);
  EXPECT_EQ(Dividir(-5, 0.0), 0);
  EXPECT_EQ(Dividir(5, 2), 2.5);
  EXPECT_EQ(CompareValue(1.0, 1.0), 0);
  EXPECT_EQ(CompareValue(1.0, 1.05, 0.1), 0);
  EXPECT_EQ(CompareValue(2.0, 1.0), 1);
}

#include "platform/core/DecimalText.h"

// The quick arithmetic path must agree with the decimal text everywhere.
TEST(Rounding, AgreesWithTheDecimalTextOnManyValues) {
  std::uint64_t seed = 12345;
  auto next = [&] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return seed >> 11;
  };
  for (int i = 0; i < 20000; ++i) {
    const double scale[] = {1, 100, 1e4, 1e7, 1e-3};
    double v = static_cast<double>(next() % 100000000) / 1000.0 * scale[i % 5];
    if (i % 3 == 0) v = static_cast<double>(next() % 1000000) / 200.0;  // many exact halves
    if (i % 7 == 0) v = -v;
    for (int d : {0, 2, 4, 9}) {
      for (bool cut : {false, true}) {
        detail::Decimal ref = detail::ToDecimal15(v);
        detail::RoundDecimals(ref, d, cut);
        const double want = detail::FromDecimal(ref);
        const double got = cut ? TruncateValor(v, d) : RoundValor(v, d);
        ASSERT_EQ(got, want) << v << " d=" << d << " cut=" << cut;
      }
    }
  }
}
