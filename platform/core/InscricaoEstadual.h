#pragma once
// The state registration (inscrição estadual) of a taxpayer: a local check of
// its size, fixed digits and check digits by the rules each state publishes
// through Sintegra. No service is called.
#include <string_view>

namespace pl {

// True when `inscricao` (separators ignored; a São Paulo rural producer's
// begins with "P") is a well-formed registration of the state `uf` (its
// two-letter code, case ignored). "ISENTO" is no registration; an unknown
// state is refused.
bool ValidarInscricaoEstadual(std::string_view inscricao, std::string_view uf);

}  // namespace pl
