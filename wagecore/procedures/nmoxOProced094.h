#pragma once
// Procedure 094: a percentage (or a multiple) of the event's bases. The
// 13th-salary structures take the base per twelfth or per day times the
// employee's twelfths or days; the others the value bases plus the hourly
// bases times their hours. The COVID-19 medical deduction is capped by the
// INSS ceiling less what its structure already took.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced094 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;

 private:
  void CalcularBase(int ACodigoEvento);
  void AcumulaBase(int ACodigoEvento);
  void CalcularValorDeducaoMedicaCovid19();
  double BuscarValorCalcAnt();

  bool FAchouBase = false;
  TTipoReferEvento FEventoReferEvento = treNone;
};
