#pragma once
// Vacation days of a receipt and how many of them fall inside a payroll
// period, for prorating a vacation amount over the period. Dates the receipt
// disregards (holidays inside the vacation, RECIBOFERIASDIASDESCON) are no
// vacation days: they count neither in the whole nor inside the period.
// Abono days are not vacation days and are not counted.
#include <vector>

#include "platform/core/DateUtils.h"

class TControleFerias {
 public:
  TControleFerias(pl::TDateTime ADataInicialFerias, pl::TDateTime ADataFinalFerias, pl::TDateTime ADataAbono,
                  double ADiasFerias, double ADiasAbono, pl::TDateTime AInicioPeriodo,
                  pl::TDateTime AFimPeriodo);
  TControleFerias(pl::TDateTime ADataInicialFerias, pl::TDateTime ADataFinalFerias, pl::TDateTime ADataAbono,
                  double ADiasFerias, double ADiasAbono,
                  const std::vector<pl::TDateTime>& ADatasDesconsiderar, pl::TDateTime AInicioPeriodo,
                  pl::TDateTime AFimPeriodo);

  // Days of the vacation: DiasFerias, or the days from the first to the last
  // vacation day, less the disregarded ones, when it is not given.
  double DiasFerias() const { return FDiasFerias; }
  // Vacation days inside the payroll period, less the disregarded ones.
  int DiasFeriasNoPeriodo() const { return FDiasNoPeriodo; }

 private:
  double FDiasFerias = 0;
  int FDiasNoPeriodo = 0;
};
