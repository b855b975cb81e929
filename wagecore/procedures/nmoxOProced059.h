#pragma once
// Procedure 059: brings the net vacation and vacation-bonus amounts into the
// payroll, nets them against voucher instalments and amounts already paid on
// the receipt, and carries a negative remainder forward as the internal
// event's base instead of paying a negative value.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced059 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  // Takes the apportionment of the vacation amounts (12036) first.
  void CalcularRateio(int ACodigoEvento) override;
  void CarregarValorFeriasPrevidencia();
  int ObterCodigoEventoPensaoJudicialAbonoFerias();

 private:
  bool ModoProfessor();
  double ValorDe(int ACodigoEvento);
  double BaseDe(int ACodigoEvento);
  // A negative value becomes the base of the internal event; the value is 0.
  void TransportarNegativo(int ACodigoEventoInterno);
};
