#pragma once
// Day counts shared by the container and the twelfths counter: the days of an
// experience contract left after an early end, the days between two dates
// with a day limit per month.
#include <string>

#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"

// Days of an experience contract left after an early end, when the union and
// the termination say that they project the termination; 0 otherwise.
int DiasFimAntecipadoContratoTrab(pl::TDateTime inicioContrato, pl::TDateTime dataRescisao, int diasContrato,
                                  bool sindicatoProjeta, const std::string& fimAntecipado, int tipoContr);

// Days from `de` to `ate`, both counted, leaving out the days of a month
// numbered above `diaLimite`; 0 when `ate` is before `de`.
int QtdadeDia(pl::TDateTime de, pl::TDateTime ate, int diaLimite);
