#pragma once
// The rules of the incidence-relation screen that need no database: the
// nature of the rubric suggested by an event's structure, the incidence code
// lists and how their items are shown in the grid's combos.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace staffdesk {

// The nature suggested by the structure code ("02.08..." 4050, "04.04" 9931
// ...); 0 when none. A pattern matches the whole code or its first 8, 5 or 2
// characters.
int SugestaoNaturezaPorEstrutura(std::string_view estrutura);

// The option lists ("caption=value;...") of the incidences.
const std::string& ListaIncidenciaContribSindical();
const std::string& ListaIncidenciaIRRF();
const std::string& ListaIncidenciaCP();
const std::string& ListaIncidenciaFGTS();

// The combo items of a list: (description, value), the value shown with at
// least two digits ("9" as "09", "700" as it is).
std::vector<std::pair<std::string, std::string>> ItensComboIncidencia(std::string_view lista);

}  // namespace staffdesk
