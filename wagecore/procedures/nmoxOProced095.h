#pragma once
// Procedures 095 and 096: the event repeats its latest earlier calculation
// (greatest competence and period); 096 only when that calculation is of the
// calculation type being run.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced095 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;

 protected:
  virtual bool MesmoTipoCalculo() const { return false; }
};
