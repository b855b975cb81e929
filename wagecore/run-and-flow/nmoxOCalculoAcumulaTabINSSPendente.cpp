// INSS composition of integrated events: built with the run's tax
// accumulators; until then the integrations stop here.
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::AcumulaTabINSS(int, int, double) { NaoDisponivel("TmoxOCalculo.AcumulaTabINSS"); }

void TmoxOCalculo::AcumulaTabINSSRat(TDadosRateio&, int, int) { NaoDisponivel("TmoxOCalculo.AcumulaTabINSSRat"); }
