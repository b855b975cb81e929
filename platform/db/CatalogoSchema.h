#pragma once
// What the payroll schema (db/schema) says of its tables: their columns and
// primary keys, the same for both databases. Names are upper case.
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// True when the schema creates the table.
bool TabelaDoSchema(std::string_view tabela);
// The table's columns in the order the schema creates them (those added
// later last); empty for an unknown table.
std::vector<std::string> ColunasDoSchema(std::string_view tabela);
bool ColunaDoSchema(std::string_view tabela, std::string_view coluna);
// The tables that have the column, in name order.
std::vector<std::string> TabelasComColuna(std::string_view coluna);
// The primary-key columns joined by "," in key order; "" for a table
// without key or unknown.
std::string PegarChavePrimaria(std::string_view tabela);

}  // namespace pl
