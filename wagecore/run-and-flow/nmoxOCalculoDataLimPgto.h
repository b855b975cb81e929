#pragma once
// The payment-limit date of a new acquisition period of vacation, by the
// shared rules' calculator (TnMoxUtilFeriasDataLimite): days taken, days
// sold and the days of right (0: 30) give the days still owed; `fim`
// already holds the leave days that push the period's end.
#include "platform/core/DateUtils.h"

pl::TDateTime AtualizarDataLimPgto(int codigoEmpresa, int codigoFuncContr, int diasJaPagos, int diasAbono,
                                   int diasDireito, double diasAfastamento, pl::TDateTime inicio, pl::TDateTime fim);
