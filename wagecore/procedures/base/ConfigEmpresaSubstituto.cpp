/*
 * Reads the row with one query; the company code is bound twice, for the outer select and the
 * subquery, and the time of day is dropped before comparing.
 */
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"

std::unique_ptr<pl::TnClientDataSet> ESocialCfgEmVigor(int codigoEmpresa, pl::TDateTime data) {
  return pl::ExecutarSQL(
      "select E.* from ESOCIALCFG E where E.CODIGOEMPRESA = :E and E.DATAINICIAL = (select max(X.DATAINICIAL) "
      "from ESOCIALCFG X where X.CODIGOEMPRESA = :E2 and X.DATAINICIAL <= :D)",
      pl::VarArrayOf({codigoEmpresa, codigoEmpresa, pl::Variant::FromDate(pl::DateOf(data))}));
}
