#pragma once
// Procedure 048: the average of the percentages that the base events had in
// earlier months, applied to a proportional amount of the event's values
// (the hours of a leave, vacation or notice, the 13th-salary twelfths, the
// days of a maternity leave).
#include "wagecore/averages/nmoxOProcedBaseMediaValor.h"

class TmoxOProced048 : public TmoxOProcedBaseMediaValor {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  void CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinalEvento) override;
  void CarregarDadosMedia() override;
};
