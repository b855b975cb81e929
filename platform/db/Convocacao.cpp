/*
 * Reads a convocation's span as the earliest start and latest end over its rows.
 */
#include "platform/db/Convocacao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

std::vector<TDateTime> PegarDatasConvocacao(int empresa, int convocacao) {
  auto ds = ExecutarSQL(
      "SELECT COUNT(*), MIN(DATAINICIAL), MAX(DATAFINAL) FROM CONVOCACAOINTERMITENTE "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOCONVOCACAO = :CODIGOCONVOCACAO",
      VarArrayOf({empresa, convocacao}));
  // An aggregate without GROUP BY returns a row even when nothing matches, so the count tells an
  // absent convocation from one with null dates.
  if (ds->IsEmpty() || ds->Fields(0)->AsInteger() == 0) return {};
  auto data = [&](int i) { return ds->Fields(i)->IsNull() ? TDateTime(0) : ds->Fields(i)->AsDateTime(); };
  return {data(1), data(2)};
}

}  // namespace pl
