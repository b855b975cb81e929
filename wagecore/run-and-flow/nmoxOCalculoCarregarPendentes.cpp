#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

// Steps of the general load whose loaders are not built yet.
