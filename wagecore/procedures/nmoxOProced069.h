#pragma once
// Procedure 069: the employee's private pension contributions: regular,
// optional, special and sponsor percentages of the event's base, a fixed
// extra value, bases launched per event, and a base net of the income tax
// already withheld in earlier payrolls of the same period.
#include "wagecore/procedures/nmoxOProcedBaseImpostos.h"

class TmoxOProced069 : public TmoxOProcedBaseImpostos {
 public:
  // False (the event is not calculated) when the employee has no private
  // pension record.
  bool AntesExecutar(int ACodigoEvento) override;
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropRefernciaFerias() override;
  double PegarIRRFPagoPeriodoAnteriores();
};
