// Steps of other units that the run calls; each raises until its unit is
// built.
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::GravarXMLSimulado() { NaoDisponivel("TmoxOCalculo.GravarXML"); }
