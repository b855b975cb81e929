#pragma once
// The provision calculators a provision run hands the employee's events to.
// They belong to the provisions, which are not built yet: the run holds them
// through these interfaces and a test gives its own.
#include <string>

// The classic provision calculator (13th salary or vacation).
#include "wagecore/provisions/classica/CalcularProvisao.h"

// The vacation provision in days (through its interface).
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
