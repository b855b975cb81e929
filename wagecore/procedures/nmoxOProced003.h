#pragma once
// Procedure 003: weekly paid rest (DSR) on the variable pay of the month.
// The base events are spread over the month's normal time and the share of
// the rest days becomes the event's reference and value; a base divided by
// six pays one sixth; in the teacher calculation the class type's DSR index
// over its weekly index.
#include "wagecore/procedures/nmoxOProcedBaseDSRComHE.h"

class TmoxOProced003 : public TmoxOProcedBaseDSRComHE {
 public:
  TmoxOProced003();
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;

 private:
  void ExecutarProfessor(int ACodigoEvento);
  int FIDBsTotalRefer = 0;  // memory line "Total Referência" of the current event
};
