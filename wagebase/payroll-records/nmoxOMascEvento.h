#pragma once
// The event-mask formatter: an event's reference as text by the event's own
// display kind (hours, days, percentage...).
#include <string>

#include "wagebase/payroll-records/NaoDisponivel.h"

class TmoxOMascEvento {
 public:
  virtual ~TmoxOMascEvento() = default;
  // Substituto: the event masks are not built yet; a caller that needs the
  // text gets the seam's error instead of a made-up one.
  virtual std::string GetReferEventEx(int codigoEmpresa, int codigoFuncContr, int codigoEvento, double refer,
                                      bool /*comMascara*/) {
    (void)codigoEmpresa, (void)codigoFuncContr, (void)codigoEvento, (void)refer;
    NaoDisponivel("TmoxOMascEvento.GetReferEventEx");
  }
};
