#pragma once
// Payment date of one calculation period, as the container's calculated
// events record it; the provisions date an apportioned row by it.
#include <string>

#include "platform/core/DateUtils.h"

class TCalculoContainer;

// The payment date (day only) of the first calculated event of the structure
// in the competence and calculation period; 0 when the cursor has none. The
// calculated-event cursor is indexed by structure first and is left on the
// row found.
pl::TDateTime DataPagamentoPeriodoCalculo(TCalculoContainer& container, const std::string& estrutura,
                                          pl::TDateTime compet, int codigoPerCalculo);
