#pragma once
// The eSocial rules of dependants that the audits ask.
#include "platform/core/DateUtils.h"

class TnMoxDependenteControle {
 public:
  // True when the dependant counts for the income-tax deduction on
  // `ADataReferencia`: within the age limit for income tax (none when 0)
  // and with no exclusion period in force. Substituto: the kinship code
  // does not change the answer until the eSocial dependant rules are
  // registered.
  static bool EhDependenteIR(pl::TDateTime ADataNasc, int AIdadeLimIR, int AParentesco, int AFormaControleIR,
                             int ATemPeriodoExclusao, pl::TDateTime ADataReferencia);
};
