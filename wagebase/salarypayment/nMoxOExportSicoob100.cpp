/*
 * Runs the base export, then the shared 100-position payslip routine for Sicoob.
 */
#include "wagebase/salarypayment/nMoxOExportSicoob100.h"

void TmoxOExportSicoob100::Executar() {
  TmoxOExportBase::Executar();
  ExecutarHolerite100(*this, THolerite100::Sicoob);
}
