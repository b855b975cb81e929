#pragma once
// A query dataset filled with rows read beforehand: a statement read once
// for many contracts hands each contract the dataset its own run would give.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"

namespace pl {

// As ExecutarSQL (a null `ds`) or RefreshSQL (an open one) with `params`,
// with rows already read elsewhere: `colunas` the layout the statement
// gives, `linhas` its rows in its order. The dataset ends as the statement's
// own run would leave it (text, values, index of its ORDER BY); nothing goes
// to the database.
void CarregarSQLComLinhas(std::unique_ptr<TnClientDataSet>& ds, std::string_view textoOuNome, const TParams& params,
                          const std::vector<TFieldDef>& colunas, const std::vector<std::vector<Variant>>& linhas);

}  // namespace pl
