#pragma once
// The current employee's leaves of the container's leave cursor, for the
// shared leave-day count of the records package.
#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/nMoxsFuncoes.h"

class TCalculoContainer;

// DiasAfastamento over the employee's rows of curAfastamento (read by their
// column names); no rows or no cursor: every count 0. The cursor's position
// is kept.
TnDiasAfastamento DiasAfastamentoFuncionario(TCalculoContainer& c, pl::TDateTime inicio, pl::TDateTime fim,
                                             bool somenteEncerrados, pl::TDateTime dataDemissao);
