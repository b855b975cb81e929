#pragma once
// Procedure 097: reference times calculation value times a base: the
// 13th-salary twelfths or leave days of the event's structure, else its
// value or hourly bases, else its twelfths base.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced097 : public TmoxOProcedBase {
 public:
  bool ChecarEventoLancamento(int ACodigoEvento) override;
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfCalculo; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }

 protected:
  void AcumulaBase(int ACodigoEvento);
  // Reference kind and calculation value of the event.
  TTipoReferEvento ReferEvento(int ACodigoEvento);
  double ValorCalculo();

  bool FAchouBase = false;  // a twelfth or day multiplier exists for the structure
};
