// Steps of other units that the per-employee processing and the event walk
// call; each raises until its unit is built. Some answer for the case that
// has nothing to do (no alimony, no average exceptions, no advance notice),
// which is the whole answer there.
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {
bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }
}  // namespace

void TmoxOCalculo::GravarXMLSimulado() { NaoDisponivel("TmoxOCalculo.GravarXML"); }

void TmoxOCalculo::VerificarPagamentoValeNasFerias() {
  const int tipo = FContainer->FCodigoTipoCalc;
  if (tipo != tncfFerias && tipo != tncfFeriasColet) return;  // only vacation receipts are checked
  NaoDisponivel("TmoxOCalculo.VerificarPagamentoValeNasFerias");
}

