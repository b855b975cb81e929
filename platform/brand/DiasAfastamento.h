#pragma once
// Days of a leave between two dates.
#include "platform/core/DateUtils.h"

namespace pl {

// The calendar days from `inicio` to `fim`, both counted; an open end (0)
// counts up to `ateAbertoAte`, and with that 0 too the leave counts only
// its first day. 0 when there is no start or the end comes before it.
int PegarDiasAfastamento(TDateTime inicio, TDateTime fim, TDateTime ateAbertoAte = 0);

}  // namespace pl
