#pragma once
// The engine's version of a table row, as an SQL expression: it changes
// whenever the row is written again (updated, or deleted and inserted
// anew), so that a reader can tell a row it read from the one there now.
// Firebird: RDB$RECORD_VERSION; PostgreSQL: xmin.
#include <string>

namespace pl {

// The expression, a BIGINT, for the row of `alias` (unqualified when empty),
// in the dialect of the thread's connection.
std::string VersaoDaLinhaSQL(const std::string& alias = {});

}  // namespace pl
