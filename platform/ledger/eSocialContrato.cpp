/*
 * Looks for a contract code or a registration number in FUNCCONTRATO and FUNCCONTRATOPRE together,
 * within one company, by counting the rows of their union.
 */
#include "platform/ledger/eSocialContrato.h"

#include <string>

#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

bool ExisteCodigoFuncContr(int codigoEmpresa, int codigoFuncContr) {
  // The names recur in both halves of the union, but the array gives one value per distinct name,
  // in order of first appearance.
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM (SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOFUNCCONTR = :CODIGOFUNCCONTR UNION ALL SELECT CODIGOFUNCCONTR FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = "
      ":CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR) C",
      VarArrayOf({codigoEmpresa, codigoFuncContr}));
  // COUNT(*) without grouping gives one row even when nothing matches, so the field can be read
  // directly.
  return ds->Fields(0)->AsInteger() > 0;
}

bool ExisteMatriculaeSocial(int codigoEmpresa, std::string_view matricula, int codigoFuncContrIgnorar) {
  const std::string m(Trim(matricula));
  // A blank number counts as unused, and no query is run for it.
  if (m.empty()) return false;
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM (SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "MATRICULAESOCIAL = :MATRICULA AND CODIGOFUNCCONTR <> :IGNORAR UNION ALL SELECT CODIGOFUNCCONTR FROM "
      "FUNCCONTRATOPRE WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND MATRICULAESOCIAL = :MATRICULA AND CODIGOFUNCCONTR <> "
      ":IGNORAR) C",
      VarArrayOf({codigoEmpresa, Variant(m), codigoFuncContrIgnorar}));
  return ds->Fields(0)->AsInteger() > 0;
}

}  // namespace pl
