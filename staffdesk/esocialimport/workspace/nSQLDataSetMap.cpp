/*
 * Helpers for running parameterised SQL: they list a statement's parameter names, tell whether the
 * connection is PostgreSQL, run the statement directly or deferrably, and refuse null values in
 * mandatory parameters.
 */
#include "staffdesk/esocialimport/workspace/nSQLDataSetMap.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Enums.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLAdiavel.h"

namespace staffdesk {

// Names come once each, in order of first appearance: ":E, :S, :E" gives E and S.
std::vector<std::string> ParametrosDoSQL(const std::string& sql) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    if (sql[i] != ':') continue;
    // Both colons are skipped, or "X::int" would yield a parameter named int.
    if (i + 1 < sql.size() && sql[i + 1] == ':') {  // a cast
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_')) ++j;
    if (j > i + 1) {
      std::string nome = sql.substr(i + 1, j - i - 1);
      if (std::find(r.begin(), r.end(), nome) == r.end()) r.push_back(nome);
    }
    i = j - 1;
  }
  return r;
}

bool ConexaoPostgre() {
  pl::TnDMConexao* con = pl::nDMConexao();
  return con && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
}

std::int64_t ExecutarMapa(const std::string& sql, const pl::TParams& params, bool adiavel) {
  return adiavel ? pl::ExecutarSQLAdiavel(sql, params) : pl::ExecutarSQLDireto(sql, params);
}

// Collects the null names before throwing, so one message tells them all; it never answers false.
bool ValidarParametrosNulos(const std::vector<const pl::TParam*>& obrigatorios) {
  std::string faltam;
  for (const pl::TParam* p : obrigatorios)
    if (p->IsNull()) faltam += "\r" + p->Name();
  if (!faltam.empty()) throw pl::Exception("Estes parâmetros não podem ser nulos. [" + faltam + "]");
  return true;
}

}  // namespace staffdesk
