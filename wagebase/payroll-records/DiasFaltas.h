#pragma once
// Absence days of a month taken from its calculated events, as the 13th
// salary's count of twelfths takes them.
#include <string>
#include <string_view>
#include <vector>

// The absence structures that take days from the 13th salary: the plain and
// the unjustified absences, in hours or days.
bool EhEstruturaFalta13(std::string_view estrutura);

struct TnEventoFalta {
  std::string Estrutura;
  double Base = 0;
  double Referencia = 0;
};

// Days of absence in `eventos` (events of other structures are ignored). An
// hourly payroll (`folhaHoraDia` 1, references in minutes) counts the whole
// days of the summed references over the daily hours in minutes (0 without
// daily hours); a payroll by days counts each reference rounded.
int PegarDiasFaltas(const std::vector<TnEventoFalta>& eventos, int folhaHoraDia, double cargaDiaria);
