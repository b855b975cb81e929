#pragma once
// Vacation days of a receipt and how many of them fall inside a payroll
// period, for prorating a vacation amount over the period.
// Substituto: the count follows the calculation's days of vacation in the
// month (the vacation days between the period's bounds, both inclusive);
// abono days are not vacation days and are not counted.
#include "platform/core/DateUtils.h"

class TControleFerias {
 public:
  TControleFerias(pl::TDateTime ADataInicialFerias, pl::TDateTime ADataFinalFerias, pl::TDateTime ADataAbono,
                  double ADiasFerias, double ADiasAbono, pl::TDateTime AInicioPeriodo,
                  pl::TDateTime AFimPeriodo);

  // Days of the vacation: DiasFerias, or the days from the first to the last
  // vacation day when it is not given.
  double DiasFerias() const { return FDiasFerias; }
  // Vacation days inside the payroll period.
  int DiasFeriasNoPeriodo() const { return FDiasNoPeriodo; }

 private:
  double FDiasFerias = 0;
  int FDiasNoPeriodo = 0;
};
