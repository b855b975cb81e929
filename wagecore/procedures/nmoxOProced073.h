#pragma once
// Procedure 073: weekly paid rest (DSR) on variable pay, spread over the
// normal time of the calculation month and paid for its rest time.
#include <cstdint>

#include "wagecore/procedures/nmoxOProcedBaseDSRComHE.h"

class TmoxOProced073 : public TmoxOProcedBaseDSRComHE {
 public:
  TmoxOProced073();
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;

 protected:
  // Rest and whole figures of the month the procedure reads: days, or
  // minutes.
  struct TFigurasMes {
    std::int32_t DiasDSR = 0, Dias = 0;
    std::int32_t MinutosDSR = 0, Minutos = 0;
  };
  virtual TFigurasMes FigurasMes();

 private:
  int FIDBsTotalRefer = 0;  // memory group "Total Referência" of the event
};
