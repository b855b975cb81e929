#pragma once
// Procedure 020: weekly paid rest (DSR) on variable pay, with the reference
// taken from the first base event with hours, normal time corrected to the
// month's real schedule and, in minutes, the bases of the event paid for the
// rest hours not lost to absences or suspension.
#include "wagecore/procedures/nmoxOProcedBaseDSRComHE.h"

class TmoxOProced020 : public TmoxOProcedBaseDSRComHE {
 public:
  TmoxOProced020();
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;

 private:
  int FIDBsTotalRefer = 0;
};
