#pragma once
// Start of the job history entry (FuncCargo.DataInicial) in force at the reference date.
#include "wagebase/shared-rules/nPegarDataInicial.h"

class TnPegarDataCargo : public TnPegarDataIncial {
 public:
  pl::TDateTime PegarDataInicialNoDB() override;
};
