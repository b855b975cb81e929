#pragma once
// The part of a GPS table's other-entities percentage that is not due
// (the agreements of the table at its start date), shared by the payroll
// calculation and the company GPS run.
#include "platform/core/DateUtils.h"

double PegarPercentualDevidoGPS(int codigoEmpresa, int codigoTabGPS, pl::TDateTime data);
