#pragma once
// Conditions on the contracts of a period (alias of FUNCCONTRATO given):
// not dismissed before its start, admitted by its end. Dates as SQL literals.
#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"

namespace pl {

std::string SQLDemFunc(std::string_view alias, TDateTime dataInicial, TDateTime dataFinal);
std::string SQLAdmFunc(std::string_view alias, TDateTime dataFinal);

}  // namespace pl
