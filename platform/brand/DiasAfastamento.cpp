/*
 * Counts the calendar days of a leave, with 0 standing for a date that is not set.
 */
#include "platform/brand/DiasAfastamento.h"

#include <cmath>

namespace pl {

int PegarDiasAfastamento(TDateTime inicio, TDateTime fim, TDateTime ateAbertoAte) {
  if (inicio == 0) return 0;
  const TDateTime ate = fim != 0 ? fim : (ateAbertoAte != 0 ? ateAbertoAte : inicio);
  // Flooring drops the time of day, and the + 1 counts both ends: day 10 to day 12 gives 3.
  const long long dias = std::llround(std::floor(ate) - std::floor(inicio)) + 1;
  return dias > 0 ? static_cast<int>(dias) : 0;
}

}  // namespace pl
