#pragma once
// Results of a simulation written to client-dataset files instead of the
// payroll tables: the calculated events and the 13th-salary averages.
#include <string>
#include <string_view>

class TCalculoContainer;

// Appends the employee's recorded events to the events file (created with
// its seven fields on first use). Events 5041-5043 and codes above 11999 are
// never written.
void GravarCalculoXML(TCalculoContainer& c, const std::string& caminho);

// Adds the employee's overtime ("04.02.08", "04.02.09") and variable-pay
// ("04.02.07") values to his row of the averages file, one row per company
// and contract.
void GravarProvisaoXML(TCalculoContainer& c, const std::string& caminho);

// True when the structure code begins with one of the ";"-separated prefixes.
bool ChecarEstrutura(std::string_view estrutura, std::string_view prefixos);
