/*
 * Answers with a single query: the inner select finds the latest start date up to the one given,
 * the outer one reads that schedule's load.
 */
#include "wagebase/salarypayment/CargaHorariaContrato.h"

#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

using namespace pl;

int PegarCargaHoraSemanal(int codigoEmpresa, int codigoFuncContr, TDateTime data) {
  auto ds = ExecutarSQL(
      "SELECT E.CARGAHORSEMANAL FROM FUNCESCALA F "
      "JOIN ESCALA E ON E.CODIGOESCALA = F.CODIGOESCALA "
      "WHERE F.CODIGOEMPRESA = :pCodigoEmpresa AND F.CODIGOFUNCCONTR = :pCodigoFuncContr "
      "AND F.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCESCALA X "
      "WHERE X.CODIGOEMPRESA = :pEmpresa AND X.CODIGOFUNCCONTR = :pFuncContr "
      "AND X.DATAINICIAL <= :pData)",
      VarArrayOf({codigoEmpresa, codigoFuncContr, codigoEmpresa, codigoFuncContr, Variant::FromDate(data)}));
  if (ds->IsEmpty() || ds->FieldByName("CARGAHORSEMANAL")->IsNull()) return 0;
  // Integer division drops the odd minutes: 2640 gives 44, and so does 2670.
  return ds->FieldByName("CARGAHORSEMANAL")->AsInteger() / 60;
}
