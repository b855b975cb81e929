#pragma once
// Procedure 073: weekly paid rest (DSR) on variable pay, spread over the
// working days of the calculation month and paid for its rest days.
#include <cstdint>

#include "wagecore/procedures/nmoxOProcedBaseDSRComHE.h"

class TmoxOProced073 : public TmoxOProcedBaseDSRComHE {
 public:
  TmoxOProced073();
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;

 protected:
  // The month's figures the procedure reads: its rest days (Sundays and
  // holidays), all its days, and the minutes of its rest days.
  struct TFigurasMes {
    std::int32_t DiasDSR = 0, Dias = 0;
    std::int32_t MinutosDSR = 0;
  };
  virtual TFigurasMes FigurasMes();

 private:
  int FIDBsTotalRefer = 0;  // memory group "Total Referência" of the event
};
