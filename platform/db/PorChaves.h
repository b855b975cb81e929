#pragma once
// A statement over many keys in a few round trips instead of one per key.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

class TnClientDataSet;
class TnDMConexao;

// `sql` ends in "IN (" and runs once per few hundred keys, the list of their
// parameters and the closing parenthesis added; `antes` are the values of
// the parameters before the list. A query's rows go to `linha`, one by one;
// a statement without rows returns the rows affected, summed. No key: no
// statement.
std::int64_t ExecutarPorChaves(std::string_view sql, const std::vector<Variant>& chaves,
                               const std::function<void(const TnClientDataSet&)>& linha = {},
                               const std::vector<Variant>& antes = {}, TnDMConexao* con = nullptr);

}  // namespace pl
