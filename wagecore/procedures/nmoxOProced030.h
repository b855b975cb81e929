#pragma once
// Procedure 030: vacation and cash-bonus days paid in double because the
// vacation was granted late, from the receipt being calculated or, in other
// calculations (the termination's overdue vacation), from the calculation's
// receipts.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced030 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfFerias; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }

 private:
  void CalcularFerias(double AB);
  double CalcularOutros(int ACodigoEvento, double& AB, double& AN);
};
