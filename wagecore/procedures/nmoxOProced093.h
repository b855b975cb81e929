#pragma once
// Procedure 093: the event's calculation value times the launched reference,
// divided by the reference kind (60 for hours, 100 for a percentage).
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced093 : public TmoxOProcedBase {
 public:
  bool ChecarEventoLancamento(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfCalculo; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }
};

namespace proced093 {
// Divisor of the reference kind: 60 for hours, 100 for a percentage, else 1.
int DivisorReferencia(TTipoReferEvento AKind);
// Closes the event with its launched value when one was launched; answers
// whether the event is to be calculated (a reference without a value).
bool ChecarReferenciaLancada(TmoxOProcedBase& AProced, int ACodigoEvento);
}  // namespace proced093
