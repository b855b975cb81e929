#pragma once
// The payment-limit date of a new acquisition period of vacation.
#include "platform/core/DateUtils.h"

// Substituto: the vacation-date utility of the shared rules. Rule of the
// labour law: the vacation of a period must be granted within the twelve
// months after it (the concessive period, art. 134) and paid two days before
// it starts (art. 145); the limit is the payment date of a 30-day vacation
// that ends on the last day of the concessive period. `fim` already holds
// the leave days that push the period's end.
pl::TDateTime AtualizarDataLimPgto(int codigoEmpresa, int codigoFuncContr, int, int, int, double diasAfastamento,
                                   pl::TDateTime inicio, pl::TDateTime fim);
