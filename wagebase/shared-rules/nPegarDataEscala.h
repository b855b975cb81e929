#pragma once
// Start of the work-schedule history entry (FuncEscala.DataInicial) in force at the reference date.
#include "wagebase/shared-rules/nPegarDataInicial.h"

class TnPegarDataEscala : public TnPegarDataIncial {
 public:
  TnPegarDataEscala() : TnPegarDataIncial() {}
  pl::TDateTime PegarDataInicialNoDB() override;
};
