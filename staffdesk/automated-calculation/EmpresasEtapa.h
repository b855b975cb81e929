#pragma once
// The companies of a processing group and a selection that may take a step
// of the automated run (those whose earlier steps let them go on).
#include <string>
#include <vector>

#include "platform/core/Enums.h"

namespace staffdesk {

std::vector<int> EmpresasDaEtapa(int grupo, const std::string& selecao, pl::TnEtapaCalcAuto etapa);

}  // namespace staffdesk
