#pragma once
// Weekly working hours of a contract, from its schedule in force at a date.
#include "platform/core/Variant.h"

// CARGAHORSEMANAL (held in minutes) of the contract's schedule in force at
// the date, in whole hours; 0 when the contract has no schedule by then.
int PegarCargaHoraSemanal(int codigoEmpresa, int codigoFuncContr, pl::TDateTime data);
