#pragma once
// Working days by a holiday table.
#include "platform/core/Variant.h"

namespace pl {

// The n-th working day counted from `data` (the date itself counts when it is a working day): forward with
// `avancar`, else backward. Sundays and the holidays of table `codigoTabFeriado` (FERIADO) are never working
// days; Saturdays are unless `desconsiderarSabado`. n below 1 counts as 1.
TDateTime PegarDiaUtil(TDateTime data, bool avancar, int codigoTabFeriado, bool desconsiderarSabado, int n);

}  // namespace pl
