#pragma once
// Procedure 006: the unhealthy-work additional, the employee's unhealthy-work
// percentage of the event's base, carried into the 13th salary and the
// termination by twelfths.
#include "wagecore/procedures/nmoxOProcedBaseAdicional.h"

class TmoxOProced006 : public TmoxOProcedBaseAdicional {
 public:
  TmoxOProced006();

 protected:
  double Percentual(std::string& ATexto) override;
};
