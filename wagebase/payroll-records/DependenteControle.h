#pragma once
// The eSocial rules of dependants that the audits ask.
#include "platform/core/DateUtils.h"

class TnMoxDependenteControle {
 public:
  // True when the dependant counts for the income-tax deduction on
  // `ADataReferencia`: within the age limit for income tax (none when 0)
  // and with no exclusion period in force. Substituto: the eSocial dependant rules on kinship — the kinship
  // code does not change the answer.
  static bool EhDependenteIR(pl::TDateTime ADataNasc, int AIdadeLimIR, int AParentesco, int AFormaControleIR,
                             int ATemPeriodoExclusao, pl::TDateTime ADataReferencia);
  // 1 when the dependant's income-tax deduction was ended: the latest of its
  // income-tax periods (DEPENDPERIR) closed before the current date; else 0.
  static int BuscarPeriodoExclusao(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoDepend);
};
