#include "wagebase/payroll-records/ControleFerias.h"

#include <algorithm>
#include <cmath>

TControleFerias::TControleFerias(pl::TDateTime ADataInicialFerias, pl::TDateTime ADataFinalFerias,
                                 pl::TDateTime /*ADataAbono*/, double ADiasFerias, double /*ADiasAbono*/,
                                 pl::TDateTime AInicioPeriodo, pl::TDateTime AFimPeriodo) {
  const double ini = std::trunc(ADataInicialFerias), fim = std::trunc(ADataFinalFerias);
  FDiasFerias = ADiasFerias > 0 ? ADiasFerias : (fim >= ini && ini > 0 ? fim - ini + 1 : 0);
  if (ini <= 0 || fim < ini) return;
  const double de = std::max(ini, std::trunc(AInicioPeriodo)), ate = std::min(fim, std::trunc(AFimPeriodo));
  FDiasNoPeriodo = ate >= de ? static_cast<int>(ate - de + 1) : 0;
}
