#pragma once
// The eSocial rubric codes exempted from the validity check of the entry
// screens (a setting of the suite; empty unless configured).
#include <cstdint>
#include <vector>

namespace pl {

bool NaturezasQueNaoDevemSerValidadas(std::int64_t codigoEventoeSocial);
// Replaces the exempted codes.
void DefinirNaturezasQueNaoDevemSerValidadas(std::vector<std::int64_t> codigos);

}  // namespace pl
