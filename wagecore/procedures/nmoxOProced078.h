#pragma once
// Procedure 078: the value of an event from amounts other parts of the run
// produced, by the event's structure: split vacation payments of the
// payment period, the totals 5021-5023 of a vacation run and the vacation
// discount of a monthly run.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced078 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  // The receipt being calculated is the first receipt of a split vacation.
  bool EhReciboFeriasOriginalParcela();
  // Vacation total of the month (event 14005, or its class-type entry) plus
  // the voucher instalments paid with the vacation; never below 0.
  double PegarValorDescontoFerias();
  // Split-payment amount of an event, or of the event of a structure.
  double PegarValorFeriasEventoFeriasParcelada(int ACodigoEvento);
  double PegarValorFeriasEventoFeriasParcelada(const std::string& ACodigoEstrut);

 private:
  // Value of an event the run must have calculated before this one.
  double ValorCalculado(int ACodigoEvento);
  // Adds the employee's voucher instalments of kind 3 of the competence.
  double ParcelasValeFerias();
};
