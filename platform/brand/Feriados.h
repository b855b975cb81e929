#pragma once
// Holiday tables and the payment date of the monthly payroll.
#include <cstdint>

#include "platform/core/Variant.h"

namespace pl {

// Completes a holiday table for a year: the holidays of its latest earlier
// year with holidays are copied into `ano`, day and month kept (29 February
// is dropped in a common year). A table that already has a holiday in the
// year is left alone. Runs in the caller's transaction; raises on failure.
// Returns the holidays written.
int GerarFeriados(int codigoTabFeriado, int ano);

// The payment date of a monthly payroll by the company's holiday table:
// a proposed date that is not a working day moves back to the previous
// working day; without a proposed date, the fifth working day of the month
// after the competence, or the competence month's last working day when the
// payroll is paid within the month. Saturdays count as working days (the
// reckoning of the legal salary deadline), Sundays and the table's holidays
// do not.
class TnMoxOPrazoPgtoMensal {
 public:
  int CodigoEmpresa = 0;
  bool Ajustar = true;            // kept for the callers' sake
  TDateTime Competencia = 0;
  TDateTime Data = 0;             // the proposed date; 0 for none
  int CodigoTabFeriado = 0;       // the establishment's holiday table; 0 none
  int PrazoPgtoMensal = 1;        // the company's monthly term; kept for the callers' sake
  bool PgtoDentroMes = false;     // the company pays the monthly payroll within the month
  TDateTime Executar() const;
};

}  // namespace pl
