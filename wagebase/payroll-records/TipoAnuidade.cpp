#include "wagebase/payroll-records/TipoAnuidade.h"

TnTipoAnuidade PegarTipoAnuidade(std::string_view estrutura) {
  // Groups of two digits separated by points: the fourth starts at 9.
  if (estrutura.size() < 11 || estrutura[2] != '.' || estrutura[5] != '.' || estrutura[8] != '.')
    return tnAnuidadeIndefinida;
  const std::string_view g = estrutura.substr(9, 2);
  if (g[0] != '0' || g[1] < '1' || g[1] > '6') return tnAnuidadeIndefinida;
  return static_cast<TnTipoAnuidade>(g[1] - '0');
}
