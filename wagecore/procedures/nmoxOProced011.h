#pragma once
// Procedure 011: the cash-break allowance. Its kind (percentage, days or
// value), value, minimum and maximum come from the employee's exception,
// else the company's setting, else the union; 13th-salary and termination
// items add twelfths or are recomputed on the notice days or the cash-break
// percentage.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced011 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }

  void CalcularEmPercentual(int ACodigoEvento);
  void CalcularEmDias(int ACodigoEvento);
  void CalcularEmValor(int ACodigoEvento);
  // The cash-break value (percentage, days or amount) of the first level
  // that has a row: employee exception, company, union.
  double ValorQuebraCaixa();

 private:
  // Base of hours by the payroll kind, with its memory label.
  double BaseHoras(int ACodigoEvento, std::string& ARotulo);
  // The item rules of the structure; false when the 13th already paid ends
  // the procedure.
  bool CalcularPorEstrutura(int ACodigoEvento);
  void Formula(int ATipo);

  double FValorAvosQuebra = 0;  // value of one twelfth of the event
};
