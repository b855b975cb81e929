#pragma once
// The result frame of the 13th-salary events query: the employees with
// their twelfths and net pay, over the events and average tables that the
// vacation events frame uses as well.
#include "staffdesk/vacation/nMoxFrmConsultaEventoFerias.h"

namespace staffdesk {

class TnMoxFrmConsultaEvento13 : public TnMoxFrmConsultaEventoMedias {
 public:
  TnMoxFrmConsultaEvento13();
};

}  // namespace staffdesk
