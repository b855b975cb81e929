/*
 * Tells whether an establishment is flagged in CFGESTABMOX as having its payroll elsewhere. Both
 * public forms end in ForaSistema; the contract form first finds the establishment where the
 * contract was at the date.
 */
#include "platform/brand/FilialForaSistema.h"

#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

bool ForaSistema(int codigoEmpresa, int codigoEstab) {
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM CFGESTABMOX WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND "
      "FOLHAFORASISTEMA = 1",
      VarArrayOf({codigoEmpresa, codigoEstab}));
  // Counting makes an establishment without a settings row answer false, like one whose flag is
  // not 1.
  return ds->Fields(0)->AsInteger() > 0;
}

}  // namespace

bool GetFilialCfgEventoForaTovaris(int codigoEmpresa, int codigoFuncContr, TDateTime data) {
  auto local = ExecutarSQL("FuncLocal12", VarArrayOf({codigoEmpresa, codigoFuncContr, Variant::FromDate(data)}));
  // Without a work-place row for the date the answer is false and the settings are not queried.
  return !local->IsEmpty() && ForaSistema(codigoEmpresa, local->FieldByName("CODIGOESTAB")->AsInteger());
}

bool GetFilialCfgEventoForaTovaris(int codigoEmpresa, TDateTime, int codigoEstab) {
  return ForaSistema(codigoEmpresa, codigoEstab);
}

}  // namespace pl
