#pragma once
// Query texts of the cost and indicator loader: %0:s and %1:s are the first
// and last competence as SQL dates, %2:s (and %3:s) chains of filter
// conditions that each start with "and".
#include <string>

class TnmoxSQLConsultaCustoIndFolha {
 public:
  static std::string FuncSQLEmpresa();
  static std::string FuncSQLEstab();
  static std::string FuncSQLClassifOrgan();
  static std::string FuncSQLLocalContabil();
  static std::string FuncSQLCentroCusto();
  static std::string FuncSQLGrupoTipoContrato();
  static std::string FuncSQLLayout();
  static std::string FuncSQLLayoutDet();
  // `pg`: the connection type 3 reads the event base with 27 digits.
  static std::string FuncSQLCalculoEvento_Rateio(bool pg);
  static std::string FuncSQLFuncContrato();
  static std::string FuncSQLImpostoCalculo();
  static std::string FuncSQLProvisaoDecTerc();
  static std::string FuncSQLProvisaoFerias();
};
