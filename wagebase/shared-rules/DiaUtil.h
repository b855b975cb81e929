#pragma once
// Business days: the banking days of VencimentoImposto.h (weekdays that are
// neither national banking holidays nor holidays of the holiday table).
#include "platform/core/Variant.h"

// The date itself when it is a business day; else, moving `passo` days at a
// time (at least one), the next business day when `posterior` is true and the
// business day before it otherwise. Holiday table 0: national holidays only.
pl::TDateTime PegarDiaUtil(pl::TDateTime data, int codigoTabFeriado, bool posterior, int passo = 1);
