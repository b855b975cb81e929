#pragma once
// Whether a dependant counts for the income-tax deduction on a date.
#include "platform/core/DateUtils.h"

// Counts while the dependant's age in whole years on `AData` is below
// `AIdadeLimIR`, and always when that limit is 0 (no age limit). A birth
// date after `AData` does not count. The control form is kept for the
// dependants screen and does not change the count.
bool ValidarDependenteIR(pl::TDateTime ADataNasc, int AIdadeLimIR, int AFormaControleIR, pl::TDateTime AData);
