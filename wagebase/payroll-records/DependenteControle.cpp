#include "wagebase/payroll-records/DependenteControle.h"

#include "wagebase/payroll-records/DependenteIR.h"

bool TnMoxDependenteControle::EhDependenteIR(pl::TDateTime ADataNasc, int AIdadeLimIR, int /*AParentesco*/,
                                             int AFormaControleIR, int ATemPeriodoExclusao,
                                             pl::TDateTime ADataReferencia) {
  if (ATemPeriodoExclusao == 1) return false;
  return ValidarDependenteIR(ADataNasc, AIdadeLimIR, AFormaControleIR, ADataReferencia);
}
