#pragma once
// A contract's FGTS balance at a date.
#include "platform/core/DateUtils.h"

namespace pl {

// The FGTS balance of the contract at `data`: the balances deposited
// (FGTSFUNCSALDO, amount and interest) from the FGTS option date (the
// admission date when there is none) up to the date, plus the FGTS of the
// month of the date in the contract's calculations (events of structure
// 98.01.04, the transfer copies of type 80 left out), less the withdrawals
// (FGTSFUNCSAQUE) up to the date. Runs on the open connection.
double CalcularSaldoFGTSFunc(int empresa, int contrato, TDateTime dataAdm, TDateTime dataOpcaoFGTS, TDateTime data);

}  // namespace pl
