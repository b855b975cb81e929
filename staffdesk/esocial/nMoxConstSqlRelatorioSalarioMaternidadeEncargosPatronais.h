#pragma once
// The SQL texts of the report "Base Salário Maternidade e Encargos
// Patronais": the employer INSS data of employees on maternity leave, their
// maternity-pay events, and the links between events and judicial or
// administrative processes. The first two take :COMPETENCIAINICIAL and
// :COMPETENCIAFINAL and hold one "%s" just before the ordering for the
// caller's conditions (each beginning with AND, or nothing).
#include <string>

namespace staffdesk {

class TnMoxConstSqlRelatorioSalarioMaternidadeEncargosPatronais {
 public:
  static std::string GetSqlPrincipal();
  static std::string GetSqlEventos();
  static std::string GetSqlProcessos();
};

}  // namespace staffdesk
