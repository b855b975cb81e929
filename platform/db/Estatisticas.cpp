#include "platform/db/Estatisticas.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

void AtualizarEstatisticas(std::initializer_list<std::string_view> tabelas, TnDMConexao* con) {
  if (con == nullptr) con = nDMConexao();
  if (con == nullptr || tabelas.size() == 0) return;
  if (con->PegarTipoCon() == TTipoCon::PostgreSQL) {
    std::string sql = "ANALYZE ";
    for (std::string_view t : tabelas) sql += (sql.size() > 8 ? ", " : "") + std::string(t);
    con->ExecuteDirect(sql);
    return;
  }
  // The active indexes of the tables, by the catalog.
  std::string lista;
  std::vector<Variant> nomes;
  for (std::string_view t : tabelas) {
    lista += lista.empty() ? ":T" + std::to_string(nomes.size()) : ", :T" + std::to_string(nomes.size());
    nomes.emplace_back(std::string(t));
  }
  auto ds = ExecutarSQL("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN (" + lista +
                            ") AND COALESCE(RDB$INDEX_INACTIVE, 0) = 0 ORDER BY 1",
                        Variant(std::move(nomes)), true, false, -1, {}, con);
  std::vector<std::string> indices;
  for (; !ds->Eof(); ds->Next()) indices.push_back(Trim(ds->Fields(0)->AsString()));
  for (const std::string& i : indices) con->ExecuteDirect("SET STATISTICS INDEX \"" + i + "\"");
}

}  // namespace pl
