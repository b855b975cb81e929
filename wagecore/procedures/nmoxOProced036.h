#pragma once
// Procedure 036: the minutes the pre-calculation counted as absences, lost
// weekly rest, suspensions and early leaving, valued at the employee's hour
// value (or, in a payroll kept by days, at the days they make).
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced036 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  bool ChecarEventoLancamento(int ACodigoEvento) override;

 private:
  // Sets the reference from the situation table; false when no row takes
  // the structure.
  bool ReferenciaPelaTabela(int ACodigoEvento, const std::string& AEstrutura);
  int FolhaHoraDia();
};
