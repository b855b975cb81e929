#include "staffdesk/dctfweb/nMoxSQLRelatorioComparativoImpostosESocial.h"

#include "platform/core/StrUtils.h"
#include "platform/db/SqlFiltros.h"

std::string SQLCabecalho() {
  return "SELECT E.CODIGOEMPRESA, E.CODIGOESTAB, E.NOMEESTAB, E.INSCRFEDERAL FROM ESTAB E "
         "WHERE %s ORDER BY 1, 2";
}

std::string FiltroCabecalhoComparativo(std::string_view empresas, int quebra, std::string_view estabs) {
  std::string f = pl::FilterInterval("E.CODIGOEMPRESA", pl::Trim(empresas), pl::tiNumeric, 0, false);
  if (f.empty()) f = "1 = 1";
  if (quebra == 1) f += pl::FilterInterval("E.CODIGOESTAB", "1", pl::tiNumeric, 0, true);
  if (!pl::Trim(estabs).empty()) f += pl::FilterInterval("E.CODIGOESTAB", pl::Trim(estabs), pl::tiNumeric, 0, true);
  return f;
}
