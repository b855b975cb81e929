#pragma once
// Procedure 024: hour average of the earlier calculations of the base
// events, whose divisor follows the months actually found: months without
// hours are not added and months without amount are dropped.
#include "wagecore/averages/nmoxOProcedBaseMediaHora.h"

class TmoxOProced024 : public TmoxOProcedBaseMediaHora {
 public:
  TmoxOProced024();
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) override;
  void CarregarDadosMedia() override;
  void CarregarVetorNormal(int ACodigoEventoRef, int ACodigoEventoUtil, int ATipo, std::int8_t ASinalEvento) override;

 private:
  // Decides the window; false when the averaged event gets no average.
  bool DecidirJanela(pl::TDateTime& AInicio, pl::TDateTime& AFim);
  void CarregarMeses(int ACodigoEventoUtil, int ATipo, pl::TDateTime AInicio, pl::TDateTime AFim);
};
