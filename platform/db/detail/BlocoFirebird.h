#pragma once
// Internal: a Firebird INSERT ... VALUES of several rows sent as one
// EXECUTE BLOCK. Included only by pldb's own sources.
#include <string>
#include <vector>

namespace pl::detail {

// The text of a processed INSERT ... VALUES cut at its placeholders (:p1,
// :p2, ... outside literals): one more piece than placeholders. Empty when
// the statement is not a plain insert of one row of values (a SELECT source,
// RETURNING, a q'' literal).
std::vector<std::string> PartesInsercao(const std::string& sql);

// A parameter's type as the engine described it, written for a block's
// header ("" when it cannot be declared: blobs, unknown character sets).
// `tipo` without the null bit; `tamanho` in bytes; `escala` as described
// (negative for decimals).
std::string TipoDeclaradoFb(int tipo, int subtipo, int tamanho, int escala);

// EXECUTE BLOCK of `linhas` copies of the insert, each with its own
// parameters (declared with `tipos`, one per placeholder), in order.
std::string TextoBlocoInsercao(const std::vector<std::string>& partes, const std::vector<std::string>& tipos,
                               int linhas);

}  // namespace pl::detail
