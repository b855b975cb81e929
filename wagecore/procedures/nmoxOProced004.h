#pragma once
// Procedure 004: working hours of a partner or director on pro-labore,
// priced at the hour value.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced004 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  bool ChecarEventoLancamento(int ACodigoEvento) override;

 private:
  int FolhaHoraDia();
};
