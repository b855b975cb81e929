#pragma once
// Procedure 083: the employer's PIS on the payroll. The base comes from the
// PIS accumulator by the event's structure (monthly, vacation or 13th
// salary) and takes the company's PIS rate when the contract type pays PIS.
#include "wagecore/procedures/nmoxOProcedBaseImpostos.h"

class TmoxOProced083 : public TmoxOProcedBaseImpostos {
 public:
  bool CalcularEvento(int ACodigoEvento) override;
  void CalcularRateio(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfCalculo; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfFerias; }

 private:
  void Complemento13Dezembro();
  void LeituraComplementar(int ACodigoEvento);
};
