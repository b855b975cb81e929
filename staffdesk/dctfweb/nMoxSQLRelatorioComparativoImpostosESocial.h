#pragma once
// Query texts of the tax comparison of the payroll against eSocial.
#include <string>
#include <string_view>

// Establishments of the selection (%s: the header filter, starting without
// AND), sorted by company and establishment.
std::string SQLCabecalho();

// The header filter: the companies typed, establishment 1 alone when the rows
// are grouped by company (quebra 1), and the establishments typed.
std::string FiltroCabecalhoComparativo(std::string_view empresas, int quebra, std::string_view estabs);
