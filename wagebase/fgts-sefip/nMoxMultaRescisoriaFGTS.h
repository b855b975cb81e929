#pragma once
// The FGTS fine of the dismissals of a competence, which no FGTS Digital
// debit of the system carries: FGTS Digital computes it on the worker's
// account and charges it by the termination guide of its portal.
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class TnAviso;
}

// Under a warning title, one warning per termination dated in the month of
// `competencia` with a fine (the events of structure 98.01.07 of its
// complements, summed), naming company, contract, date and the recorded
// fine; nothing when there is none. `condicaoEmpresas` is a condition on
// "R.CODIGOEMPRESA" (a whole expression, "1 = 1" for every company).
// Returns how many terminations were named.
int AvisarMultasRescisoriasFGTS(pl::TnAviso& avisos, const std::string& condicaoEmpresas, pl::TDateTime competencia);
