#pragma once
// The planner's statistics of some tables, refreshed after a run wrote many
// rows into them: PostgreSQL analyses the tables; Firebird recomputes the
// selectivity of each of their indexes (kept from when the index was built,
// an empty table's otherwise), so the following statements get the plans a
// filled table takes.
#include <initializer_list>
#include <string_view>

namespace pl {

class TnDMConexao;

// In the running transaction, or committing on its own. No-op without a
// connection.
void AtualizarEstatisticas(std::initializer_list<std::string_view> tabelas, TnDMConexao* con = nullptr);

}  // namespace pl
