#pragma once
// The payment date the suite suggests for a company's monthly payroll of a
// competence, by the company's payment term and holiday table.
#include "platform/core/Variant.h"

namespace pl {

// The company's monthly term (CFGEMPRESAMOX: PRAZOPGTOMENSAL, paid within
// the month with PGTOFOLHAMENSALADTO 1) and the holiday table of its
// establishment 1 decide (TnMoxOPrazoPgtoMensal without a proposed date).
TDateTime SugerirDataPagamento(int codigoEmpresa, TDateTime competencia);

}  // namespace pl
