#pragma once
// Vacation routines of the shared payroll rules that the termination's
// pre-calculation, both vacation provisions and the notification checks ask
// for: one rule each, for every caller.
#include "platform/core/DateUtils.h"

namespace regras_ferias {

// The current end of an acquisition period as of a date: the earlier of the period's end and the date; a
// period without end ends a year after its start.
pl::TDateTime GetDataFinalAtual(pl::TDateTime inicio, pl::TDateTime fimPeriodo, pl::TDateTime data);

// The twelfths of vacation between two dates: whole months from the start, and a remainder of at least the
// union's days for a twelfth (15 when it gives none) counts as one more; the days of leaves that lose
// vacation push the end back; by day (`porDia`), the days themselves. At most 12 twelfths.
int CalcularAvosFerias(pl::TDateTime inicio, pl::TDateTime fim, int diasAvoFerias = 0, bool porDia = false,
                       int diasAfastamento = 0);

// A contract type's vacation-right row for a number of absences (0 when the
// type has none).
struct TnDireitoFeriasTipoContrato {
  int DiasDireito = 0;
  int MaxDiasDireito = 0;
};

struct TnDiasDirFerias {
  int DiasDireito = 0;
  int MaxDiasDireito = 0;
  bool ConsideraFaltas = false;  // the absences reduce the right
};

// The days of vacation by the absences of the period: the contract type's vacation-right table when it has a
// row (absences count when it gives a maximum), else the legal table (30 days up to 5 absences, 24 up to 14,
// 18 up to 23, 12 up to 32, none beyond).
TnDiasDirFerias DiasDirFerias(int diasFaltas, const TnDireitoFeriasTipoContrato& tipoContrato = {});

}  // namespace regras_ferias
