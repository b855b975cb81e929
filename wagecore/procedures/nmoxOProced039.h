#pragma once
// Procedure 039: on termination, the indemnity for the years an employee
// admitted before 05/10/1988 served before opting for the FGTS: one month's
// pay and a twelfth of it per year, more than five months counting a year.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced039 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
};
