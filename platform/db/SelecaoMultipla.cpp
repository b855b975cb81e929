/*
 * Counts parsed items: "5" gives false, "5;7" and "5.." give true.
 */
#include "platform/db/SelecaoMultipla.h"

#include "platform/db/SqlFiltros.h"

namespace pl {

bool EhMultFiltroInformado(std::string_view selecao) {
  const auto itens = StrToInclusionExV(selecao);
  return itens.size() > 1 || (itens.size() == 1 && itens[0].faixa);
}

}  // namespace pl
