#pragma once
// Base of the procedures of taxes and contributions withheld from the
// employee. A value launched by hand for a tax event does not replace the
// calculation: the procedure still runs, sets base, reference and memory,
// but the launched value stays the event's result value.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProcedBaseImpostos : public TmoxOProcedBase {
 public:
  double GetResultadoValor() override;
  // Ignored while the event has a launched value, except while the launched
  // values themselves are being loaded.
  void SetResultadoValor(double AValue) override;
  // Loads the launched values and always lets the procedure run.
  bool ChecarEventoLancamento(int ACodigoEvento) override;

  // Complementary termination paid in a month other than its competence.
  bool GetRescComplMesDif() const;
  bool RescComplMesDif() const { return GetRescComplMesDif(); }

 protected:
  bool FPodeSetarResultValor = false;
  bool FEventoLancado = false;  // of the last event checked
};
