#pragma once
// A statement of one row that may wait for the next round trip inside a
// TAdiamentoGravacao scope.
#include <cstdint>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {

class TnDMConexao;
class TParams;

// One statement as ExecutarSQLDireto runs it, except that inside a
// TAdiamentoGravacao scope on PostgreSQL its row may wait and go with the
// next round trip (its failure raises there; the count is then 1). Outside
// a scope, and on Firebird, ExecutarSQLDireto itself.
std::int64_t ExecutarSQLAdiavel(std::string_view textoOuNome, const Variant& valores = Variant(),
                                TnDMConexao* con = nullptr);
std::int64_t ExecutarSQLAdiavel(std::string_view textoOuNome, const TParams& params, TnDMConexao* con = nullptr);

}  // namespace pl
