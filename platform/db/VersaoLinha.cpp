/*
 * Builds the row-version expression as text for the thread's current connection; with no
 * connection, or one of another type than PostgreSQL, the Firebird form results.
 */
#include "platform/db/VersaoLinha.h"

#include "platform/db/Conexao.h"

namespace pl {

std::string VersaoDaLinhaSQL(const std::string& alias) {
  const TnDMConexao* con = nDMConexao();
  const std::string prefixo = alias.empty() ? std::string() : alias + ".";
  if (con != nullptr && con->PegarTipoCon() == TTipoCon::PostgreSQL)
    return "CAST(CAST(" + prefixo + "xmin AS TEXT) AS BIGINT)";
  return "CAST(" + prefixo + "RDB$RECORD_VERSION AS BIGINT)";
}

}  // namespace pl
