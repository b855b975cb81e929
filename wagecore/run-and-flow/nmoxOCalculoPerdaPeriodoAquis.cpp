// Loss of the acquisition period by absences: only companies that count the
// absences against the vacation (CALCULOFALTAS 3, 4 or 5) take part, in the
// monthly kinds and for employees not dismissed.
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::ControlaPerdaPeriodoAquisitivoPorFaltas() {
  TCalculoContainer& c = *FContainer;
  const pl::TnClientDataSet* cfg = c.FcurCfgEmpresaMox.get();
  if (cfg == nullptr || !cfg->Active() || cfg->IsEmpty() || cfg->Eof()) return;
  const pl::TField* campo = cfg->FindField("CALCULOFALTAS");
  const int calculoFaltas = campo == nullptr || campo->IsNull() ? 0 : campo->AsInteger();
  if (calculoFaltas < 3 || calculoFaltas > 5) return;
  switch (c.FCodigoTipoCalc) {
    case tncfNormal: case tncfFolhaApurDifSalRascunhoCalc: case tncfFolhaDissidioColet: case tncfFolhaCompl:
    case tncfAbonoSal:
      break;
    default:
      return;
  }
  if (c.FDataDemFunc > 0) return;
  // Counting the absences and writing the period's situation and receipt.
  NaoDisponivel("TmoxOCalculo.ControlaPerdaPeriodoAquisitivoPorFaltas");
}
