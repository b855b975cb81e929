#pragma once
// The leave-day counts of a contract over a span, read from its stored
// leaves: the one count DiasAfastamento gives, for the screens that have no
// calculation's leave cursor.
#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/nMoxsFuncoes.h"

// DiasAfastamento over the contract's leaves (AFASTAMENTO with the type of
// their situation) that meet [inicio, fim].
TnDiasAfastamento DiasAfastamentoContrato(int codigoEmpresa, int codigoFuncContr, pl::TDateTime inicio,
                                          pl::TDateTime fim, bool somenteEncerrados, pl::TDateTime dataDemissao);
