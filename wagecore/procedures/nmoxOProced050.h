#pragma once
// Procedure 050: the yearly union contribution, in the union's month (or the
// employee's own month in the year of admission), with the catch-up of the
// contributions still open.
#include "wagecore/procedures/nmoxOProcedBaseContribSind.h"

class TmoxOProced050 : public TmoxOProcedBaseContribSind {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;

 private:
  int PegarQtdContribAberta(int AMes);
  bool VerificarDescContribSindReciboFerias();
  bool IniciandoAfastamento(int AMes);
  bool PossoPagar();
  // Paid minutes of the month reach two daily workloads.
  bool HorasPagasSuficientes();
};
