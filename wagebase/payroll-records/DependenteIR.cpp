#include "wagebase/payroll-records/DependenteIR.h"

bool ValidarDependenteIR(pl::TDateTime ADataNasc, int AIdadeLimIR, int /*AFormaControleIR*/, pl::TDateTime AData) {
  const pl::TDateTime nasc = pl::DateOf(ADataNasc);
  const pl::TDateTime data = pl::DateOf(AData);
  if (nasc > data) return false;
  if (AIdadeLimIR <= 0) return true;
  // Whole years: the birthday of the limit age is the first day that no longer counts.
  return data < pl::IncYear(nasc, AIdadeLimIR);
}
