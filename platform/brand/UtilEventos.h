#pragma once
// Small rules on events shared by the calculation and the reports.
#include <string_view>

namespace pl {

// An absence structure: the events of group "02.07" (absences and lateness).
bool EstruturaDeFalta(std::string_view estrutura) noexcept;

// A value that cannot be negative: a negative value gives 0.
double ValidarValorNegativo(double valor) noexcept;

}  // namespace pl
