#pragma once
// Start of the workplace history entry (FuncLocal.DataTransf) in force at the reference date.
#include "wagebase/shared-rules/nPegarDataInicial.h"

class TnPegarDataLocal : public TnPegarDataIncial {
 public:
  pl::TDateTime PegarDataInicialNoDB() override;
};
