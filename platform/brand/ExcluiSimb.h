#pragma once
// Free text of the declaration layouts: accents made plain and symbols
// removed, optionally fitted to a width.
#include <string>
#include <string_view>

namespace pl {

// The text without symbols: accented letters made plain, then only letters
// and digits kept (mode 1) or letters, digits and blanks (mode 2). With
// `ajustar` 1 the result has exactly `largura` characters: cut, or padded on
// the right with `preench`; with 0 it is returned as it is.
std::string ExcluiSimb(std::string_view texto, int modo = 2, int ajustar = 0, int largura = 0, char preench = ' ');

}  // namespace pl
