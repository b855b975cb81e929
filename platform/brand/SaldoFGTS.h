#pragma once
// A contract's FGTS balance at a date: the available one and the one of the fine.
#include "platform/core/DateUtils.h"

namespace pl {

// The FGTS balance of the contract at `data`: the balances deposited
// (FGTSFUNCSALDO, amount and interest) from the FGTS option date (the
// admission date when there is none) up to the date, plus the FGTS of the
// month of the date in the contract's calculations (events of structure
// 98.01.04, the transfer copies of type 80 left out), less the withdrawals
// (FGTSFUNCSAQUE) up to the date. Runs on the open connection.
double CalcularSaldoFGTSFunc(int empresa, int contrato, TDateTime dataAdm, TDateTime dataOpcaoFGTS, TDateTime data);

// The balance on which the termination's FGTS fine is due (Lei 8.036/1990
// art. 18 par. 1; Decreto 99.684/1990 art. 9 par. 1): every deposit of the
// contract with its interest and the FGTS of the month, as above, without
// deducting the withdrawals.
double CalcularSaldoFGTSMultaFunc(int empresa, int contrato, TDateTime dataAdm, TDateTime dataOpcaoFGTS,
                                  TDateTime data);

}  // namespace pl
