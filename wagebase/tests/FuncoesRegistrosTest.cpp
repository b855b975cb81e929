// The records package's helpers as their callers rely on them: the reminder
// day lists, the five leave-day counts and the vacation twelfths past the
// months on leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagebase/payroll-records/nMoxsFuncoes.h"

namespace {

using pl::EncodeDate;
using V = std::vector<std::string>;

TEST(FuncoesRegistros, ListaDeDiasExpandeIntervalos) {
  EXPECT_EQ(SplitArrayComDoisCaracter("25..30"), (V{"25", "26", "27", "28", "29", "30"}));
  EXPECT_EQ(SplitArrayComDoisCaracter("5; 10..12"), (V{"5", "10", "11", "12"}));
  EXPECT_EQ(SplitArrayComDoisCaracter("30;60"), (V{"30", "60"}));
  EXPECT_TRUE(SplitArrayComDoisCaracter("").empty());
  EXPECT_EQ(SplitArrayComDoisCaracter("a..3;7"), (V{"a..3", "7"})) << "sem números fica como está";
  EXPECT_TRUE(SplitArrayComDoisCaracter("9..3").empty()) << "intervalo invertido não tem dias";
  using I = std::vector<std::pair<int, int>>;
  EXPECT_EQ(IntervalosDias("5; 10..12;x"), (I{{5, 5}, {10, 12}, {0, 0}}));
  EXPECT_EQ(IntervalosDias("1..1000000000"), (I{{1, 1000000000}}));
  EXPECT_TRUE(IntervalosDias("").empty());
}

// Each leave counts in the one count of its situation type, inside the span
// and up to the termination date.
TEST(FuncoesRegistros, CincoContagensDeDiasDeAfastamento) {
  const std::vector<TnAfastamentoDias> afastamentos = {
      {EncodeDate(2024, 1, 10), EncodeDate(2024, 1, 19), 3, true},    // 10 days, suspends the period
      {EncodeDate(2024, 1, 25), EncodeDate(2024, 2, 3), 3, false},    // does not suspend: nowhere
      {EncodeDate(2023, 12, 20), EncodeDate(2024, 1, 5), 5, false},   // military: 5 days in the span
      {EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 10), 6, false},    // maternity
      {EncodeDate(2024, 3, 11), EncodeDate(2024, 3, 12), 26, false},  // its extension
      {EncodeDate(2024, 4, 1), EncodeDate(2024, 4, 3), 9, false},     // paid leave
      {EncodeDate(2024, 5, 6), EncodeDate(2024, 5, 7), 27, false},    // suspension: absences
      {EncodeDate(2024, 6, 20), 0, 8, true},                          // open: up to the end
  };
  TnDiasAfastamento d =
      DiasAfastamento(afastamentos, EncodeDate(2024, 1, 1), EncodeDate(2024, 6, 30), false, 0);
  EXPECT_EQ(d.Afastamento, 10 + 11);
  EXPECT_EQ(d.ServicoMilitar, 5);
  EXPECT_EQ(d.LicMaternidade, 12);
  EXPECT_EQ(d.LicRemunerada, 3);
  EXPECT_EQ(d.Faltas, 2);
  d = DiasAfastamento(afastamentos, EncodeDate(2024, 1, 1), EncodeDate(2024, 6, 30), true,
                      EncodeDate(2024, 3, 5));
  EXPECT_EQ(d.Afastamento, 10) << "o aberto fica de fora; a rescisão encerra a contagem";
  EXPECT_EQ(d.LicMaternidade, 5);
  EXPECT_EQ(d.LicRemunerada, 0);
}

TEST(FuncoesRegistros, AvosDeFeriasPassandoMesesAfastados) {
  const pl::TDateTime ini = EncodeDate(2023, 3, 1);
  const struct {
    pl::TDateTime ate;
    int contr, diasAvo, meses, servMilitar;
    bool porDia, truncar;
    int esperado;
  } casos[] = {
      {EncodeDate(2024, 2, 29), 1, 15, 0, 0, false, true, 12},  // a whole year
      {EncodeDate(2024, 2, 29), 1, 15, 2, 0, false, true, 12},  // 11 months and a fraction: no full year
      {EncodeDate(2024, 3, 1), 1, 15, 2, 0, false, true, 10},   // a full year less two months on leave
      {EncodeDate(2023, 9, 14), 1, 15, 0, 0, false, true, 6},   // 6 months and 14 days
      {EncodeDate(2023, 9, 15), 1, 15, 0, 0, false, true, 7},   // 15 days make one more
      {EncodeDate(2023, 9, 15), 1, 15, 3, 0, false, true, 7},   // leave months only off a full year
      {EncodeDate(2023, 9, 20), 1, 15, 0, 10, false, true, 6},  // military days moved back
      {EncodeDate(2023, 9, 15), 0, 15, 0, 0, false, true, 7},   // 199 days: 6 blocks of 30 and 19
      {EncodeDate(2023, 9, 15), 0, 20, 0, 0, false, true, 6},
      {EncodeDate(2024, 6, 30), 1, 15, 0, 0, false, true, 12},
      {EncodeDate(2024, 6, 30), 1, 15, 0, 0, false, false, 16},
      {EncodeDate(2023, 3, 30), 1, 15, 0, 0, true, true, 30},  // by days
  };
  for (const auto& k : casos)
    EXPECT_EQ(CalcularAvosFeriasPassandoMesesAfastados(ini, k.ate, k.contr, k.diasAvo, 1, 7, k.meses,
                                                       k.porDia, 0, k.servMilitar, k.truncar),
              k.esperado)
        << pl::FormatDateTime("dd/mm/yyyy", k.ate) << " contr " << k.contr << " avo " << k.diasAvo;
}

}  // namespace
