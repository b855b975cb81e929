/*
 * Builds condition text for a WHERE clause; both dates lose their time of day and count as inside
 * the period, and the alias is written as given.
 */
#include "platform/brand/SQLFuncPeriodo.h"

#include "platform/db/SqlFiltros.h"

namespace pl {

std::string SQLDemFunc(std::string_view alias, TDateTime dataInicial, TDateTime) {
  const std::string a(alias);
  return "(" + a + ".DATADEM IS NULL OR " + a + ".DATADEM >= " + DataParaSQL(DateOf(dataInicial)) +
         ")";
}

std::string SQLAdmFunc(std::string_view alias, TDateTime dataFinal) {
  return std::string(alias) + ".DATAADM <= " + DataParaSQL(DateOf(dataFinal));
}

}  // namespace pl
