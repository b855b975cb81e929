#include "platform/ledger/eSocialMotivoCategoria.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/StrUtils.h"

namespace pl {

namespace {

// eSocial category codes, by ordinal (index 0: no category).
constexpr std::array<int, 47> kCategorias{
    0,   101, 102, 103, 104, 105, 106, 107, 108, 111, 201, 202, 301, 302, 303, 304,
    305, 306, 307, 308, 309, 310, 311, 312, 313, 401, 410, 501, 701, 711, 712, 721,
    722, 723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903, 904, 906};

}  // namespace

TneSocialMotivoDesligamento MotivoDesligamentoDeCodigo(const Variant& codigo) {
  if (codigo.IsClear() || codigo.IsArray()) return TneSocialMotivoDesligamento::nmdNenhum;
  int n = 0;
  if (codigo.IsNumeric()) {
    n = VarToIntDef(codigo, 0);
  } else if (!TryStrToInt(Trim(codigo.AsString()), n)) {
    return TneSocialMotivoDesligamento::nmdNenhum;
  }
  if (n < 1 || n > kUltimoMotivoDesligamento) return TneSocialMotivoDesligamento::nmdNenhum;
  return static_cast<TneSocialMotivoDesligamento>(n);
}

TneSocialCategoria CategoriaESocialDeCodigo(int codigo) {
  if (codigo <= 0) return TneSocialCategoria::nctNenhuma;
  auto it = std::find(kCategorias.begin() + 1, kCategorias.end(), codigo);
  if (it == kCategorias.end()) return TneSocialCategoria::nctNenhuma;
  return static_cast<TneSocialCategoria>(it - kCategorias.begin());
}

int CodigoCategoriaESocial(TneSocialCategoria categoria) {
  auto i = static_cast<std::size_t>(categoria);
  return i < kCategorias.size() ? kCategorias[i] : 0;
}

}  // namespace pl
