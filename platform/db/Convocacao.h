#pragma once
// Intermittent-work convocations as the screens ask for them.
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

// The first and last day of an intermittent convocation of the company;
// empty when the company has no such convocation. A missing date reads as 0.
std::vector<TDateTime> PegarDatasConvocacao(int empresa, int convocacao);

}  // namespace pl
