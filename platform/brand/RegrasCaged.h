#pragma once
// Small rules of the CAGED declaration shared by the generator and the
// screens: unemployment-insurance admissions and the occupations that must
// carry the drivers' toxicological exam.
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {

// CAGED admission movement types (first job, re-employment, fixed term,
// reinstatement).
bool EhTipoMovAdmissaoCaged(int tipoMov);

// The movement is the admission of a worker who was receiving unemployment
// insurance ("Percepção/Tramitação do seguro-desemprego"): the flag is 1, the
// movement is an admission and the admission falls in the month of the
// period start or later (declared within its own period).
bool EhPercepcaoTramiteSD(int recebSeguroDesemprego, int tipoMov, TDateTime dataAdm, TDateTime inicioPeriodo);

// The occupation (CBO, digits or masked "7825-10") is one of the
// professional drivers' families 7823, 7824 and 7825, which must declare the
// toxicological exam.
bool CboObrigadoAoExameToxicologicoMotorista(std::string_view cbo);

}  // namespace pl
