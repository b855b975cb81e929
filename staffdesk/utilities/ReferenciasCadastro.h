#pragma once
// Rows of other tables still pointing at registrations about to be deleted.
// The tables are those of the schema that carry the registration's key
// column, so a table added later is checked without being listed here.
#include <string>
#include <string_view>
#include <vector>

namespace staffdesk {

// The tables checked for the key column (every schema table that has it,
// less `fora`).
std::vector<std::string> TabelasReferenciaCadastro(std::string_view coluna, const std::vector<std::string>& fora);
// The first of those tables holding a row whose column meets `condicao`
// (a condition on the bare column name); "" when none does.
std::string TabelaQueReferencia(std::string_view coluna, const std::string& condicao,
                                const std::vector<std::string>& fora);

}  // namespace staffdesk
