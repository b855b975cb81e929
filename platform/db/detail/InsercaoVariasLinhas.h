#pragma once
// Internal: a PostgreSQL INSERT ... VALUES of several rows in one statement.
// Included only by pldb's own sources.
#include <cstddef>
#include <string>

namespace pl::detail {

// The processed insert (placeholders :p1, :p2, ... in order) with its tuple
// of values written `linhas` times, the placeholders numbered on row after
// row. Only a plain insert of one tuple of placeholders, literals and bare
// words, holding all `placeholders` of the statement; "" otherwise: a
// subquery or function in the tuple (a subquery would see the table before
// the statement, not the rows before its own), RETURNING, ON CONFLICT, a
// SELECT source, comments, dollar quotes or escapes.
std::string TextoInsercaoVariasLinhas(const std::string& sql, std::size_t placeholders, int linhas);

}  // namespace pl::detail
