/*
 * A subquery picks the start date and the outer query reads the amount from that row.
 */
#include "wagebase/shared-rules/ValorMinimoRecolhimento.h"

#include "platform/core/DateUtils.h"
#include "platform/db/ExecutarSQL.h"

double PegarValorMinimoRecolhimento(pl::TDateTime data) {
  // With rows starting 1 January and 1 July, 30 June at 15:00 reads January's.
  auto c = pl::ExecutarSQL(
      "SELECT VALORMINIMO FROM VALORMINIMORECOLHIMENTO WHERE DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM "
      "VALORMINIMORECOLHIMENTO WHERE DATAINICIAL <= :DATA)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(data))}));
  return c->IsEmpty() ? 0 : c->Fields(0)->AsFloat();
}
