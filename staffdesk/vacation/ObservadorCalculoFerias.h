#pragma once
// The calculations the one-third, multiple-payment, vacation-events and
// 13th-salary events screens ask for pass here before they run: an observer that answers true
// takes the calculation over (the tests watch the requests through it).
#include <functional>

#include "wagebase/payroll-records/TiposFolha.h"

class TCalculoFolha;

namespace staffdesk {

std::function<bool(TCalculoFolha&)>& ObservadorCalculoFerias();

// The observer's look, then the calculation itself.
void ExecutarCalculoFerias(TCalculoFolha& c, TnIntegrando integrando);

}  // namespace staffdesk
