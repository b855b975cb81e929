#pragma once
// Procedure 075: a percentage of the event's value bases, the percentage
// being the reference launched for the event; without a launched reference
// the event is not calculated.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced075 : public TmoxOProcedBase {
 public:
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  bool ChecarEventoLancamento(int ACodigoEvento) override;
  TTipoPropFerias GetPropRefernciaFerias() override;
};
