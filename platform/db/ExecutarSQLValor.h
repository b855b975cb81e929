#pragma once
// The first column of the first row of a query, without a dataset.
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {
class TnDMConexao;
// Null when the query has no rows; the text or name and values as for
// ExecutarSQL. For counters, sequences and single lookups.
Variant ExecutarSQLValor(std::string_view textoOuNome, const Variant& valores = Variant(), TnDMConexao* con = nullptr);
}  // namespace pl
