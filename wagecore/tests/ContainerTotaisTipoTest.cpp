// Type totals read over a range of types: each type's own total, nothing from
// a neighbouring event or class type, and nothing added to the list.
#include <gtest/gtest.h>

#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerTotais.h"

namespace {

TEST(ContainerTotaisTipo, FaixaDeTiposSemIncluir) {
  TCalculoContainer c;
  // Neighbours on every side of event 100, class type 0, types 3..7.
  const int totais[][3] = {{99, 0, 5}, {100, 0, 2}, {100, 0, 3}, {100, 0, 5}, {100, 0, 7},
                           {100, 0, 8}, {100, 1, 4}, {101, 0, 4}};
  for (const auto& t : totais) c.EncontrarTipo(t[0], t[1], t[2])->Total = t[0] * 100 + t[1] * 10 + t[2];
  const std::size_t antes = c.FTotaisTipo.size();

  const TSomaTipo* lidos[5];
  container_totais::TotaisDosTipos(c.FTotaisTipo, 100, 0, 3, 7, lidos);
  const double esperados[] = {10003, -1, 10005, -1, 10007};  // -1: no total of the type
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 3);
    if (esperados[i] < 0) {
      EXPECT_EQ(lidos[i], nullptr);
    } else {
      ASSERT_NE(lidos[i], nullptr);
      EXPECT_EQ(lidos[i]->Tipo, i + 3);
      EXPECT_EQ(lidos[i]->Total, esperados[i]);
      EXPECT_EQ(lidos[i], c.EncontrarTipo(100, 0, i + 3));  // the list's own entry
    }
  }
  EXPECT_EQ(c.FTotaisTipo.size(), antes);

  // Class type 1 has only type 4; event 102 and an empty list have none.
  container_totais::TotaisDosTipos(c.FTotaisTipo, 100, 1, 3, 5, lidos);
  EXPECT_EQ(lidos[0], nullptr);
  ASSERT_NE(lidos[1], nullptr);
  EXPECT_EQ(lidos[1]->Total, 10014);
  EXPECT_EQ(lidos[2], nullptr);
  container_totais::TotaisDosTipos(c.FTotaisTipo, 102, 0, 1, 1, lidos);
  EXPECT_EQ(lidos[0], nullptr);
  EXPECT_EQ(c.FTotaisTipo.size(), antes);
  c.FTotaisTipo.clear();
  container_totais::TotaisDosTipos(c.FTotaisTipo, 100, 0, 3, 3, lidos);
  EXPECT_EQ(lidos[0], nullptr);
}

}  // namespace
