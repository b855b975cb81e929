#pragma once
// Building the data of one vacation receipt for a range of dates (internal
// to the container's units and their tests), and the days a receipt spans in
// its own calculation.
#include <memory>

#include "platform/core/Variant.h"
#include "wagebase/payroll-records/DadosCalculo.h"

namespace pl {
class TnClientDataSet;
}
class TCalculoContainer;

namespace container_ferias {

// Running sums of a walk over the employee's receipts: vacation and bonus
// days of the split receipts met so far.
struct TSomasRecibos {
  double DiasFerias = 0;
  double DiasAbono = 0;
};

// The receipt on the current row of `recibos` (columns of the vacation-receipt
// cursor) over the range `inicio`..`fim`; adds its days in the range to the
// container's days of the month. `comHoras` false leaves the hours of the
// month at 0 (the pre-calculation is not consulted).
std::unique_ptr<TDadosFerias> MontarRecibo(TCalculoContainer& c, pl::TnClientDataSet& recibos, pl::TDateTime inicio,
                                           pl::TDateTime fim, TSomasRecibos& somas, bool comHoras = true);

// The days a vacation receipt spans in its own calculation: its vacation and
// its sold days (abono pecuniário, CLT arts. 143 and 145), these right before
// the vacation or right after it, whatever its recorded dates stop at (the
// vacation's first or last day, or the first or last sold day). A receipt
// whose sold days have no date, or lie apart from the vacation or inside it,
// is refused naming its dates: its sold days would go unpaid.
struct TJanelaRecibo {
  pl::TDateTime Inicio = 0, Fim = 0;
};
TJanelaRecibo JanelaReciboFerias(pl::TDateTime inicioFerias, pl::TDateTime fimFerias, double diasAbono,
                                 pl::TDateTime dataAbono);

}  // namespace container_ferias
