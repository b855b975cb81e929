#pragma once
// The provision calculators a provision run hands the employee's events to.
// The run holds them through these interfaces (its factories make the
// provisions' own classes) and a test may give its own.
#include <string>

// The classic provision calculator (13th salary or vacation).
#include "wagecore/provisions/classica/CalcularProvisao.h"

// The vacation provision in days (through its interface).
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
