// Overdue vacation receipts of a termination run, calculated again after the
// employee loop. Runs of other kinds only advance the progress.
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::RecalculoReciboFeriasVencidos() {
  TCalculoContainer& c = *FContainer;
  if (c.FSimulado >= 1 && c.FSimulado <= 6) return;
  IncrementarBarraProgressoTotal();
  if (c.FCodigoTipoCalc != tncfRescisao) return;
  // The recalculation of the receipts belongs to the termination recording.
  NaoDisponivel("TmoxOCalculo.RecalculoReciboFeriasVencidos");
}
