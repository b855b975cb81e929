#pragma once
// The one pipeline every SQL text goes through before it reaches a database:
// comments dropped, brace escapes written in the database's own syntax, the
// few PostgreSQL rewrites, and :NAME parameters turned into placeholders.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enums.h"

namespace pl {

enum class TTipoComando { Consulta, Alteracao, Bloco, Definicao };

struct TSqlProcessado {
  std::string sql;                 // final text; parameters written :p1, :p2, ...
  std::vector<std::string> nomes;  // distinct parameter names, upper case, in order of first appearance
  std::vector<int> ocorrencias;    // per placeholder, the index into nomes
  TTipoComando tipo = TTipoComando::Consulta;
  // Run numbers of the calculation work tables (`IDCALCULO = 12`), and the
  // company and contract codes compared the same way (`CODIGOEMPRESA = 3`,
  // `CODIGOFUNCCONTR = 7`), written as placeholders, so that the text is the
  // same from one run or contract to the next and its prepared statement is
  // reused; their values follow those of `nomes`
  // (placeholder index nomes.size() + k holds fixos[k]).
  std::vector<long long> fixos;
  std::string texto;  // the text as given (a connection's processed statements keep it)
};

// Runs the whole pipeline. `converter` enables the PostgreSQL rewrites of
// Firebird forms (GEN_ID, NEXT VALUE FOR, FROM RDB$DATABASE, LIST).
TSqlProcessado ProcessarSQL(std::string_view texto, TTipoCon tipoCon, bool converter);
// The same, and with `levantarIdCalculo` the run numbers compared with an
// IDCALCULO column, and the codes compared with a CODIGOEMPRESA or
// CODIGOFUNCCONTR column, taken out of the text into `fixos`.
TSqlProcessado ProcessarSQL(std::string_view texto, TTipoCon tipoCon, bool converter, bool levantarIdCalculo);

// Only the brace escapes ({LIMIT(1)}, {TIMESTAMPADD(...)}, ...); raises on an
// unknown or unbalanced escape.
std::string ExpandirEscapes(std::string_view texto, TTipoCon tipoCon);

// The kind of statement, from its first keyword.
TTipoComando TipoDoComando(std::string_view texto);

// Index field names ("A;B") taken from a trailing ORDER BY of simple columns
// or positions; "" when the text has none or orders by anything else.
std::string IndiceDoOrderBy(std::string_view sql, const std::vector<std::string>& colunas);

// Splits a script into statements at top-level ";" (literals, comments and
// dollar-quoted bodies respected). Empty statements are dropped.
std::vector<std::string> SepararComandos(std::string_view script);

// True for a bare name of the statement repository (an identifier alone).
bool EhNomeDeSQL(std::string_view texto);

}  // namespace pl
