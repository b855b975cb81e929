#pragma once
// Procedure 045: the proportional 13th salary paid on a termination (regular,
// maternity, work-accident and military-service parts), the intermittent
// worker's 13th and the Verde Amarelo contract's proportional 13th.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced045 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  void Calcular13ProporcContrVerdeAmarelo(int ACodigoEvento);

 private:
  // The twelfths of a work-accident or military-service leave.
  void CalcularAfastamento(int ACodigoEvento, int AReferencia);
  // Warns when the leave situation's "Avo Sup. 15 Dias 13º" is not the one
  // the structure expects.
  void ConferirSituacao(int ACodigoEvento, bool AAcidente, bool AEsperaSim);
};
