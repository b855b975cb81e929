/*
 * Compares whole days, so two times on the same date pass in either order.
 */
#include "wagebase/shared-rules/ValidarDataIniEDataFinal.h"

#include "platform/core/Exceptions.h"

void ValidarDataIniEDataFinal(pl::TDateTime dataInicial, pl::TDateTime dataFinal) {
  if (pl::DateOf(dataFinal) < pl::DateOf(dataInicial))
    throw pl::Exception("Data final não pode ser menor que a data inicial!");
}
