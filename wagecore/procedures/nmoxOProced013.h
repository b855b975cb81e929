#pragma once
// Procedure 013: discounts in the monthly payroll what the advance
// calculations of the same month paid, as gross, net or income tax.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced013 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  void DescontoAdtoSalarioNormal();
  void DescontoAdtoSalarioLiquido();
  void DescontoAdtoSalarioDescontoIRRF();

 private:
  // Adds (sinal 1) or subtracts (-1) the rows of the competence recorded by
  // advance calculations under the structure.
  void SomarAdiantamentos(const std::string& AEstrutura, int ASinal);
  double FValor = 0;
};
