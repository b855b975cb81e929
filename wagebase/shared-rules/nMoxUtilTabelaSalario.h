#pragma once
// The values of a salary table in force at an admission date.
#include <cstdint>
#include <string>

#include "platform/core/Variant.h"

class TnUtilTabSalario {
 public:
  std::string CodigoTabelaSalario;
  double VlrSalario = 0;
  std::int32_t TipoSalario = 0;
  double AntecSalario = 0;
  pl::TDateTime DataAdmissao = 0;
  double ComplSalario = 0;

  // Fills TipoSalario, VlrSalario, ComplSalario and AntecSalario from the
  // table's latest values (account type 2) at or before DataAdmissao; all 0
  // when it has none.
  void CarregarInformacoesTabelaSalario();
};
