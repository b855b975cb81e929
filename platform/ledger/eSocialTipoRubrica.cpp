/*
 * Maps payroll event types to tpRubr; unlisted values, even 0, give 3.
 */
#include "platform/ledger/eSocialTipoRubrica.h"

namespace pl {

int TpRubrDoTipoEvento(int tipoEvento) {
  if (tipoEvento == 1 || tipoEvento == 2) return 1;
  if (tipoEvento == 3) return 2;
  return 3;
}

}  // namespace pl
