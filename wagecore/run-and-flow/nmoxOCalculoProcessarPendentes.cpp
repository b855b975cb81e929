// The results of an XML simulation: the employee's provisions or events go
// to the snapshot files instead of the payroll tables.
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoXML.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::GravarXMLSimulado() {
  TCalculoContainer& c = *FContainer;
  if (c.FCalculandoProvisao)
    GravarProvisaoXML(c, FPathProvXML);
  else
    GravarCalculoXML(c, FPathCalXML);
}
