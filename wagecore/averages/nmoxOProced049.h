#pragma once
// Procedure 049: the proportional average of procedure 048 divided by the
// months in which the base event has a value.
#include "wagecore/averages/nmoxOProcedBaseMediaValor.h"

class TmoxOProced049 : public TmoxOProcedBaseMediaValor {
 public:
  void CalcularTipo(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  void CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinalEvento) override;
  void CarregarDadosMedia() override;

  // The container's total of the event, class type and base kind in process.
  TSomaTipo* TotalTipo() const { return FTotalTipo; }

 private:
  TSomaTipo* FTotalTipo = nullptr;  // owned by the container
};
