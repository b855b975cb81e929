#pragma once
// Procedure 065: the weekly rest and holidays owed on the event's base
// amounts: the base value over the normal days (or hours) of the month times
// the rest-and-holiday days (or hours); hour references add the rest on the
// base amounts for the rest hours not lost by absences and suspension.
#include <cstdint>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced065 : public TmoxOProcedBase {
 public:
  // Adds the base event's reference share to the type total's reference,
  // then accumulates the value as usual.
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;

 private:
  int FIDBsTotalRefer = 0;  // memory group line "Total Referência" of the event (0: none yet)
};
