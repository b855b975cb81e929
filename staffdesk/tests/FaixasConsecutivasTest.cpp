// The contracts leaving a draft batch, gathered into runs of consecutive codes.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"

namespace {

using Faixas = std::vector<std::pair<int, int>>;

TEST(FaixasConsecutivas, CodesGatherIntoRunsOfConsecutiveValues) {
  const struct {
    std::vector<int> codigos;
    Faixas esperado;
  } casos[] = {
      {{}, {}},
      {{7}, {{7, 7}}},
      {{1, 2, 3, 4}, {{1, 4}}},
      {{4, 1, 3, 2}, {{1, 4}}},                          // any order
      {{1, 2, 2, 3, 3}, {{1, 3}}},                       // a repeated code counts once
      {{1, 3, 5}, {{1, 1}, {3, 3}, {5, 5}}},             // no neighbours
      {{101, 102, 1249, 1251, 1252}, {{101, 102}, {1249, 1249}, {1251, 1252}}},
      {{-2, -1, 0, 1}, {{-2, 1}}},
      {{INT_MAX - 1, INT_MAX, INT_MIN}, {{INT_MIN, INT_MIN}, {INT_MAX - 1, INT_MAX}}},
  };
  for (const auto& c : casos) EXPECT_EQ(staffdesk::FaixasConsecutivas(c.codigos), c.esperado) << c.codigos.size();
}

}  // namespace
