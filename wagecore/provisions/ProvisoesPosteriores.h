#pragma once
// A provision recalculated after a later month's: each month starts from the
// balances of the month before, so the later ones calculated already are
// stale and are named, for the clerk to calculate them again in order.
#include <string>

#include "platform/core/DateUtils.h"

namespace pl {
class TnAviso;
}

// One warning per company (of the selection `empresas`, codes and ranges)
// that has provision rows of the kind (70 the 13th salary, 71 the classic
// vacation, 72 the vacation in days) after `ultimaCompet`: the 13th's of
// the same year only, as its December balance starts no year.
void AvisarProvisoesPosteriores(pl::TnAviso& aviso, const std::string& empresas, int tipoCalc,
                                pl::TDateTime ultimaCompet);
