#pragma once
// Display text of a value by its column kind.
#include <string>
#include <string_view>

namespace pl {

// Kind 1: minutes shown as hours, "hh:nn" when the hour display `horaCent`
// is "0", else hours in hundredths ("1,50"), rounded to 2 decimals when
// `arredondaHoraCent`; any other kind: the value with 2 decimals. The
// remaining arguments are accepted for the callers' sake.
std::string GetValueFormatted(double valor, int casas, int tipoColuna, std::string_view horaCent,
                              bool arredondaHoraCent, const void* objeto = nullptr, bool = false, bool = true);

}  // namespace pl
