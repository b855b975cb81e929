#pragma once
// Filter rules of the eSocial registration tables: which rows of a table an
// audit of the table takes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

class TnClientDataSet;

// One rule: the row's column compared with a value.
struct TnCampoFiltrar {
  std::string Tabela;
  std::string Campo;
  std::string Operador;  // "=", "<>", "<", "<=", ">", ">="
  Variant Valor;
  bool Passou = false;  // set for the row last tested
};

class TnControleFiltro {
 public:
  // True when the current row satisfies every rule of `tabela` (always for
  // a table without rules); sets each such rule's pass flag. A column the
  // row lacks, or a null value, fails the rule; an unknown operator raises.
  static bool TestarDataSet(std::string_view tabela, const TnClientDataSet& ds, std::vector<TnCampoFiltrar>& regras);
};

}  // namespace pl
