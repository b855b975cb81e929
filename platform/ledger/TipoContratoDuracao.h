#pragma once
// The planned duration of a contract (experience period and its extension):
// whether a date falls after the contract's planned end.
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {

class TTipoContratoDuracao {
 public:
  // Kept for the callers' sake.
  bool FOpcao = false;
  // False when the contract has a planned end (kind 2: a contract of fixed
  // duration, its experience and extension days) and `data` lies after it.
  bool ValidarTipoContratoDuracao(int empresa, int contrato, TDateTime data, int tipo);
  // The planned end found by the last check (0 when none).
  TDateTime PegarDataTerminoRetorno() const { return termino_; }

 private:
  TDateTime termino_ = 0;
};

}  // namespace pl
