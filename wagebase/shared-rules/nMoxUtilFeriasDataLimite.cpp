/*
 * Turns the fields the caller filled in into the stored limit date.
 */
#include "wagebase/shared-rules/nMoxUtilFeriasDataLimite.h"

#include <algorithm>

void TnMoxUtilFeriasDataLimite::CalcularDatasPeriodoAquisitivo() {
  FDataLimite = 0;
  if (DataFinal <= 0 || (DataInicial > 0 && DataFinal < DataInicial)) return;
  const pl::TDateTime fimConcessivo = pl::IncMonth(pl::DateOf(DataFinal) + 1, 12) - 1;
  const int direito = DiasDireito > 0 ? DiasDireito : 30;
  const int devidos = std::max(0, direito - DiasJaPagos - DiasAbono);
  // End 31/12/2023, 30 days owed: 31/12/2024 − 30 + 1 − 2 gives 30/11/2024.
  FDataLimite = fimConcessivo - devidos + 1 - 2;
}
