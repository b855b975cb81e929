#include "wagebase/payroll-records/DiasDireitoFerias.h"

#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"

double DiasDireitoFerias(int ACodigoEmpresa, int ACodigoFuncContr, int, int ACodigoTipoContr,
                         pl::TDateTime ADataInicial, pl::TDateTime, pl::TDateTime, pl::TDateTime,
                         pl::TDateTime, int, int, int, int, int) {
  auto pa = pl::ExecutarSQL(
      "SELECT DIASFALTAS FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOFUNCCONTR = "
      ":PCODIGOFUNCCONTR AND DATAINICIAL = :PDATAINICIAL",
      pl::VarArrayOf({ACodigoEmpresa, ACodigoFuncContr, pl::Variant::FromDate(ADataInicial)}));
  const int faltas = pa->Eof() ? 0 : static_cast<int>(pa->FieldByName("DIASFALTAS")->AsFloat());
  auto ds = pl::ExecutarSQL(
      "SELECT DF.MAXDIASDIREITO, DFD.DIASDIREITO, DFD.DIASFALTAS FROM TIPOCONTRATO TC"
      " JOIN DIREITOFERIAS DF ON DF.CODIGODIRFERIAS = TC.CODIGODIRFERIAS"
      " LEFT JOIN DIRFERIASDET DFD ON DFD.CODIGODIRFERIAS = DF.CODIGODIRFERIAS"
      " WHERE TC.CODIGOTIPOCONTR = :PCODIGOTIPOCONTR ORDER BY DFD.DIASFALTAS",
      ACodigoTipoContr);
  if (ds->Eof()) return 0;
  const double maximo = ds->FieldByName("MAXDIASDIREITO")->AsFloat();
  if (faltas <= 0) return maximo;
  for (; !ds->Eof(); ds->Next())
    if (!ds->FieldByName("DIASFALTAS")->IsNull() && ds->FieldByName("DIASFALTAS")->AsInteger() >= faltas)
      return ds->FieldByName("DIASDIREITO")->AsFloat();
  return 0;
}
