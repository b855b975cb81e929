#pragma once
// Procedure 089: average of the values of the base events over the union's
// window, with values paid in another currency or indexer converted by the
// quotation, paid with vacation, the 13th salary, leaves and terminations.
#include "wagecore/averages/nmoxOProcedBaseMediaValor.h"

class TmoxOProced089 : public TmoxOProcedBaseMediaValor {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  void CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) override;
  void CarregarDadosMedia() override;

  // The container's total of the event, class type and base kind in process.
  TSomaTipo* TotalTipo() const { return ATotalTipo; }

 private:
  // Leaves: the event's own base of the previous month, in today's currency.
  double BaseMesAnterior(int ACodigoEvento, double ABase);

  TSomaTipo* ATotalTipo = nullptr;  // owned by the container
};
