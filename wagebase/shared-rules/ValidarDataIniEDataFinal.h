#pragma once
// The check of a start and an end date typed together: an end before the
// start is refused ("Data final não pode ser menor que a data inicial!").
#include "platform/core/DateUtils.h"

void ValidarDataIniEDataFinal(pl::TDateTime dataInicial, pl::TDateTime dataFinal);
