#pragma once
// Start of the salary history entry (FuncSalario.DataInicial) in force at the reference date.
#include "wagebase/shared-rules/nPegarDataInicial.h"

class TnPegarDataSalario : public TnPegarDataIncial {
 public:
  pl::TDateTime PegarDataInicialNoDB() override;
};
