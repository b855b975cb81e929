#pragma once
// Procedure 064: the weekly rest on holidays, from the holiday rest hours the
// pre-calculation counted; employees paid by the day get the hours as base
// and days of the daily workload as reference.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced064 : public TmoxOProcedBase {
 public:
  // Fills the reference from the pre-calculation; launched hours are not read.
  bool ChecarEventoLancamento(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;

 private:
  int FolhaHoraDia();
};
