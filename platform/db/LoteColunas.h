#pragma once
// Bulk inserts as one statement on PostgreSQL: each column of the rows goes
// as one array parameter and the statement unnests them, e.g.
//   INSERT INTO T (A, B) SELECT C1, C2 FROM UNNEST(CAST(:C1 AS INTEGER[]),
//     CAST(:C2 AS NUMERIC[])) AS L(C1, C2)
// One round trip and one execution for all the rows, instead of one
// execution per row.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

class TnDMConexao;

// The values of the rows as one array text per column ("{1,NULL,3}").
// `tipos` has one letter per column: 'I' integer, 'N' numeric, 'D' date,
// 'S' text. Each value is written as the database layer writes a parameter
// of that kind on PostgreSQL; absent values and the zero date are NULL. A
// row with the wrong number of values or a value not of its kind raises.
std::vector<Variant> ColunasEmArrays(const std::vector<std::vector<Variant>>& linhas, std::string_view tipos);

// PostgreSQL: `textoColunas` run once with ColunasEmArrays(linhas, tipos);
// Firebird: ExecutarSQLLote(textoLote, linhas). In the current transaction;
// the rows affected. Nothing runs for no rows.
std::int64_t ExecutarSQLLoteColunas(std::string_view textoLote, std::string_view textoColunas, std::string_view tipos,
                                    const std::vector<std::vector<Variant>>& linhas, TnDMConexao* con = nullptr);

}  // namespace pl
