/*
 * Builds a single query that picks the last and the first period of each calculation type, and
 * returns its rows positioned on the first one.
 */
#include "platform/brand/CursorPeriodo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

// The latest (op ">") or earliest (op "<") period of each type.
std::string Ponta(const char* sentido, const char* dataFolha, const char* op, const char* param) {
  // A row P stays only when no Q of the same company and type lies beyond it. With op ">" and
  // periods 01/2024 code 3, 02/2024 code 5 and 02/2024 code 6, only the last one stays.
  return std::string("SELECT P.CODIGOTIPOCALC AS TIPO, ") + sentido + " AS SENTIDO, P." + dataFolha +
         " AS DATAFOLHA, P.COMPET, P.DATAINICIALFOLHA, P.DATAFINALFOLHA, P.DATAPGTO, P.DATAPGTODIRET "
         "FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :" +
         param +
         " AND NOT EXISTS (SELECT 1 FROM PERIODOCALCULO Q WHERE Q.CODIGOEMPRESA = P.CODIGOEMPRESA "
         "AND Q.CODIGOTIPOCALC = P.CODIGOTIPOCALC AND (Q.COMPET " +
         op + " P.COMPET OR (Q.COMPET = P.COMPET AND Q.CODIGOPERCALCULO " + op + " P.CODIGOPERCALCULO)))";
}

}  // namespace

std::unique_ptr<TnClientDataSet> MontarCursor(int empresa, int /*chave*/) {
  // ORDER BY goes by column position: direction 1 first, then the latest DATAFOLHA, then the type
  // to settle ties.
  static const std::string sql = Ponta("1", "DATAFINALFOLHA", ">", "E1") + " UNION ALL " +
                                 Ponta("-1", "DATAINICIALFOLHA", "<", "E2") +
                                 " ORDER BY 2 DESC, 3 DESC NULLS LAST, 1";
  auto ds = ExecutarSQL(sql, VarArrayOf({empresa, empresa}));
  ds->First();
  return ds;
}

}  // namespace pl
