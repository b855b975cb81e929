#pragma once
// Procedure 026: average of the values of the base events over the months in
// which they have a value.
#include "wagecore/averages/nmoxOProcedBaseMediaValor.h"

class TmoxOProced026 : public TmoxOProcedBaseMediaValor {
 public:
  void CalcularTipo(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  void CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) override;
  void CarregarDadosMedia() override;
};
