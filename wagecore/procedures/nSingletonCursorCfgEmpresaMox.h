#pragma once
// Company payroll configuration asked by the procedures (CFGEMPRESAMOX).
#include "platform/core/Variant.h"

class TnSingletonCursorCfgEmpresaMox {
 public:
  // Substituto: whether the company calculates the employer contribution by
  // the eSocial rules at the date: its COMPETOPCAOCALCPATRONAL is a set date
  // not after it. An answer put by the run or a test (the procedures' common
  // configuration hook) is taken first.
  static bool UsarCalculoPatronaleSocial(int ACodigoEmpresa, pl::TDateTime AData);
};
