#pragma once
// Procedure 057: the employee's share of the transport voucher, of the meal
// voucher and of the company's other benefits: a percentage of the event's
// base, capped by what the employee received in the competence, or the
// received benefit totals themselves.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced057 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  void CalcularValorPorTipoBeneficio();
  bool EventoEhBeneficioRefeicaoAposRescisao();
  bool BeneficioRefeicaoAposRescisao();

 private:
  // Base, reference (VALORCALCULO) and value as a percentage of the base.
  void CalcularPercentual(int ACodigoEvento);
};
