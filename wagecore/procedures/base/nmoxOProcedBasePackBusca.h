#pragma once
// Key search of the procedure pack on a cursor whose key columns are not its
// leading ones: by the index when it is on those columns, else by locating.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

namespace pack_busca {

inline bool LocalizarColunas(const std::unique_ptr<pl::TnClientDataSet>& ds, const std::vector<int>& colunas,
                             const std::vector<pl::Variant>& valores) {
  if (!ds || !ds->Active() || ds->IsEmpty()) return false;
  std::string nomes;
  for (int c : colunas) {
    if (!nomes.empty()) nomes += ';';
    nomes += ds->Fields(c)->FieldName();
  }
  const std::string indice = ds->GetIndexFieldNames();
  if (indice.size() >= nomes.size() && pl::SameText(indice.substr(0, nomes.size()), nomes) &&
      (indice.size() == nomes.size() || indice[nomes.size()] == ';'))
    return ds->FindKey(valores);
  return ds->Locate(nomes, valores.size() == 1 ? valores[0] : pl::Variant(valores));
}

}  // namespace pack_busca
