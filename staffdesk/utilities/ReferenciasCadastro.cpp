/*
 * Finds tables that still use a registration by asking the schema for tables with its key column,
 * dropping the excluded ones and probing the rest until one has a matching row.
 */
#include "staffdesk/utilities/ReferenciasCadastro.h"

#include <algorithm>

#include "platform/core/StrUtils.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

std::vector<std::string> TabelasReferenciaCadastro(std::string_view coluna, const std::vector<std::string>& fora) {
  std::vector<std::string> r;
  for (const std::string& t : pl::TabelasComColuna(coluna))
    if (std::none_of(fora.begin(), fora.end(), [&](const std::string& f) { return pl::SameText(f, t); }))
      r.push_back(t);
  return r;
}

std::string TabelaQueReferencia(std::string_view coluna, const std::string& condicao,
                                const std::vector<std::string>& fora) {
  for (const std::string& t : TabelasReferenciaCadastro(coluna, fora)) {
    // The condition is inserted as written and no parameters are bound, so it must already hold
    // its values.
    auto ds = pl::ExecutarSQL("SELECT 1 FROM " + t + " WHERE " + condicao);
    if (!ds->IsEmpty()) return t;
  }
  return {};
}

}  // namespace staffdesk
