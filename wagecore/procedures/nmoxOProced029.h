#pragma once
// Procedure 029: an event paid by the hours the company pays in the month
// (work, paid rest and paid leaves), at the normative salary over a monthly
// workload, proportioned to the days in the payroll when the union says so.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced029 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  double ObterResultadoReferencia();
  void AdicionarMemoriaCalculo(double AReferencia);
  void CalcularCargaProp13200(int& ACarga);
  double PegarValoPagoAnterior(int ACodigoEvento);
};
