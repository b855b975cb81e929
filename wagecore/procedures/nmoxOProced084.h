#pragma once
// Procedure 084: in the final 13th-salary calculation, the result an event
// had in the 13th-salary advance of the same year.
#include <string>

#include "wagecore/calculation-input/nMoxProcedimentoRecord.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced084 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  // The advance structure whose result the event repeats; empty when none.
  std::string PegarEstrutura();
  TnResultDevProv BuscarDadosDevolucaoProvisao(const std::string& AEstrut);
};
