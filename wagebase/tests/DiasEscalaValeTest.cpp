// The cycle of a work scale and the count of days to skip, as the voucher
// calculations use them.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagebase/shared-rules/nMoxDiasEscalaVale.h"

namespace {

pl::TDateTime D(int a, int m, int d) { return pl::EncodeDate(a, m, d); }

TEST(DiasEscalaVale, CalendarDatesFallOnTheDayOfTheCycle) {
  const pl::TDateTime seg = D(2024, 1, 1);  // a Monday
  const struct {
    // The expected value is itself a date inside the reference cycle from inicio to fim, not a
    // position number.
    pl::TDateTime dia, inicio, fim, esperado;
    const char* o_que;
  } casos[] = {
      {D(2025, 6, 4), seg, seg + 6, seg + 2, "weekly scale from a Monday: a Wednesday is its Wednesday"},
      {D(2025, 6, 7), seg, seg + 6, seg + 5, "and a Saturday its Saturday"},
      {seg + 10, seg, seg + 6, seg + 3, "ten days on: the fourth day"},
      {D(2025, 6, 2), seg, seg + 13, seg, "fortnight: 2 June 2025 starts a cycle"},
      {D(2025, 6, 9), seg, seg + 13, seg + 7, "and 9 June is its second week"},
      {seg - 1, seg, seg + 6, seg - 1, "a day before the scale: no day of the cycle"},
      {seg, seg, seg, seg, "a one-day cycle"},
  };
  // The days since inicio wrap by the cycle's length, both ends included: 4 June 2025 is 520 days
  // after seg, 520 mod 7 = 2, so seg + 2. With 14 days, 2 June is 518 days on, remainder 0.
  for (const auto& c : casos) EXPECT_EQ(DataNoCiclo(c.dia, c.inicio, c.fim), c.esperado) << c.o_que;
  EXPECT_EQ(SegundaFeira(D(2025, 6, 1)), D(2025, 5, 26));  // a Sunday belongs to the week before
  EXPECT_EQ(SegundaFeira(D(2025, 6, 2)), D(2025, 6, 2));
}

TEST(DiasEscalaVale, DaysToSkipAreTheFirstOnes) {
  // Each Descontar call uses up one owed day, so the order of calls decides which days are
  // skipped: three true, then false, after which Deve is false too.
  TDescontoDias d{3, 0};
  std::vector<bool> pulados;
  for (int i = 0; i < 5; ++i) pulados.push_back(d.Descontar());
  EXPECT_EQ(pulados, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_FALSE(d.Deve());
  TDescontoDias nada;
  EXPECT_FALSE(nada.Descontar());
}

TEST(DiasEscalaVale, DetailInsertLeavesAnExistingKeyAlone) {
  // Only the generated text is checked; no database runs it. The last argument names the key
  // columns, which the MERGE must compare between its two sides.
  const std::string sql = SQLInserirSeNaoExiste(
      "BENEFICIOQTDEDET", {{"CODIGOEMPRESA", "CodigoEmpresa", "INTEGER"}, {"DATABENEFICIO", "DataBeneficio", "DATE"}},
      "CODIGOEMPRESA, DATABENEFICIO");
  EXPECT_NE(sql.find("MERGE INTO BENEFICIOQTDEDET"), std::string::npos) << sql;
  EXPECT_NE(sql.find("CAST(:CodigoEmpresa AS INTEGER)"), std::string::npos) << sql;
  EXPECT_NE(sql.find("D.DATABENEFICIO = O.DATABENEFICIO"), std::string::npos) << sql;
  EXPECT_EQ(sql.find("WHEN MATCHED"), std::string::npos) << sql;  // nothing updated
}

}  // namespace
