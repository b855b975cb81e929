#pragma once
// Whether a selection text ("1..3;7") names several codes.
#include <string_view>

namespace pl {

// More than one item, or a range.
bool EhMultFiltroInformado(std::string_view selecao);

}  // namespace pl
