// Two functions built elsewhere and only bound here.
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/shared-rules/nMoxUtilEventoCodBenef.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

// Whether the structure of the event of argument 1 uses a benefit code.
Variant TnMoxFieldExpressions::ESTRUTURAUSACODBENEF(const pl::TListaParametros& p) {
  return ::EstruturaUsaCodBenef(p);
}

// The default cost centre of an other company for a company ("" when none).
Variant TnMoxFieldExpressions::PEGARCENTROCUSTOOUTRAEMPRESA(const pl::TListaParametros& p) {
  if (p.size() < 2 || pl::Trim(p[0]).empty() || pl::Trim(p[1]).empty()) return Variant(std::string());
  auto ds = pl::ExecutarSQL(
      "SELECT CENTROCUSTOPADRAO FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
      pl::VarArrayOf({ArgInt(p, 1), ArgInt(p, 2)}));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull() || ds->Fields(0)->AsInteger() == 0)
    return Variant(std::string());
  return Variant(ds->Fields(0)->AsString());
}

}  // namespace staffdesk
