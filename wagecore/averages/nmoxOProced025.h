#pragma once
// Procedure 025: average of the values of earlier months of the base events,
// paid with vacation, the 13th salary, leaves and terminations.
#include "wagecore/averages/nmoxOProcedBaseMediaValor.h"

class TmoxOProced025 : public TmoxOProcedBaseMediaValor {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  void CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) override;
  void CarregarDadosMedia() override;
};
