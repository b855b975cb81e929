#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

// Not built yet.
void TmoxOCalculo::CarregarConvocacaoIntermitente() { NaoDisponivel("TmoxOCalculo.CarregarConvocacaoIntermitente"); }
