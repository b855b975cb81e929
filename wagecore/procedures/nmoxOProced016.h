#pragma once
// Procedure 016: weekly paid rest (DSR) of teachers on their class hours.
// The event's class-hour mode (event-cursor column 43) chooses the rule:
// 2, the base scaled by the class type's DSR index over its weekly index;
// 1, the class-hour events of the base (type 16) brought back to their unit
// and multiplied by the DSR event's calculation value; any other mode
// computes nothing.
#include "wagecore/procedures/nmoxOProcedBaseDSRComHE.h"

class TmoxOProced016 : public TmoxOProcedBaseDSRComHE {
 public:
  TmoxOProced016();
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) override;
  bool CalcularEvento(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  double PegarReferenciaEventosHorasAula(int ACodigoEvento);

 private:
  int ModoHoraAula();
  int FIDBsTotalRefer = 0;
};
