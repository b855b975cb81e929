// The absence days of a month's events and the months of service that the
// notice's years are counted from.
#include <gtest/gtest.h>

#include "wagebase/payroll-records/DiasFaltas.h"
#include "wagebase/payroll-records/nMoxAvisoPrevio.h"

namespace {

using pl::EncodeDate;

TEST(DiasFaltasEventos, HoursOverTheDailyHoursOrDaysRounded) {
  const std::vector<TnEventoFalta> eventos = {
      {"02.07.01.01", 0, 480},   // absence, 8 hours
      {"02.07.02.05", 0, 300},   // unjustified absence, 5 hours
      {"02.07.01.02", 0, 960},   // weekly rest lost: not an absence day of the 13th
      {"01.01.01.01", 0, 13200}  // salary
  };
  // Hourly payroll: 780 minutes over 480 a day -> 1 whole day.
  EXPECT_EQ(PegarDiasFaltas(eventos, 1, 480), 1);
  // 780 minutes over 390 -> exactly 2.
  EXPECT_EQ(PegarDiasFaltas(eventos, 1, 390), 2);
  // Without daily hours nothing can be counted.
  EXPECT_EQ(PegarDiasFaltas(eventos, 1, 0), 0);
  // Payroll by days: the references are days, each rounded.
  EXPECT_EQ(PegarDiasFaltas({{"02.07.01.05", 0, 2.4}, {"02.07.02.01", 0, 1.5}, {"02.07.01.04", 0, 3}}, 2, 480), 4);
  EXPECT_EQ(PegarDiasFaltas({}, 1, 480), 0);
}

TEST(TempoServicoAviso, CompleteMonthsFromTheAdmission) {
  struct Caso {
    pl::TDateTime adm, resc;
    int meses;
  };
  for (const Caso& k : {Caso{EncodeDate(2020, 5, 10), EncodeDate(2024, 3, 15), 46},
                        Caso{EncodeDate(2020, 5, 10), EncodeDate(2024, 5, 9), 47},
                        Caso{EncodeDate(2020, 5, 10), EncodeDate(2024, 5, 10), 48},
                        Caso{EncodeDate(2020, 1, 31), EncodeDate(2020, 2, 29), 1},
                        Caso{EncodeDate(2020, 5, 10), EncodeDate(2020, 5, 9), 0},
                        Caso{0, EncodeDate(2020, 5, 9), 0}}) {
    EXPECT_EQ(CalcularTempoServico(1, 1, k.adm, k.resc), k.meses) << pl::DateToStr(k.resc);
    // The proportional notice counts its years from the same months.
    if (k.adm > 0 && k.resc >= k.adm) {
      EXPECT_EQ(TnMoxAvisoPrevio::DiasAvisoPrevio(k.adm, k.resc)[0], std::min(90, 30 + 3 * (k.meses / 12))); }
  }
}

}  // namespace
