#pragma once
// Procedure 007: the hazard additional, the employee's hazard percentage of
// the event's base, carried into the 13th salary and the termination by
// twelfths.
#include "wagecore/procedures/nmoxOProcedBaseAdicional.h"

class TmoxOProced007 : public TmoxOProcedBaseAdicional {
 public:
  TmoxOProced007();

 protected:
  double Percentual(std::string& ATexto) override;
};
