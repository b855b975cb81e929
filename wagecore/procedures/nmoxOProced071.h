#pragma once
// Procedure 071: an event valued as its base times its calculation value (a
// percentage for percentage events, a plain factor otherwise), falling back
// to the hourly base; 13th-salary and termination structures decide whether
// the event is calculated, recorded and accumulated.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced071 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;

 private:
  void AlterarResultadoReferenciaProced9471(int ACodigoEvento);

  TTipoReferEvento FEventoReferEvento = treNone;
};
