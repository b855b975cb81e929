#pragma once
// Procedure 054: the employee's insurance by bands of its insurance classes:
// a plain class charges one band on the whole base, a progressive class
// charges each slice of the base at its own band.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced054 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;

 private:
  void ProcessarSeguro(int ACodigoEvento, int ACodigoSeguro);
  void ProcessarSeguroProp(int ACodigoEvento, int ACodigoSeguro);
  void CalcularFaixaProp(double AParcela);
};
