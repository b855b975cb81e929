#pragma once
// The employees of a calculation (temporary employee table CLCFOLHA) split
// into batches of at most 500 contracts, which the vacation provision in
// days calculates one batch at a time.
#include <memory>
#include <string>
#include <vector>

class TnMoxOCalculoFuncionarioParaCalculo {
 public:
  static constexpr int kTamanhoLote = 500;

  explicit TnMoxOCalculoFuncionarioParaCalculo(int codigoFuncContr) : CodigoFuncContr(codigoFuncContr) {}
  int CodigoFuncContr = 0;

  static std::string GetSQLCLCFOLHA();
  // The batches of the calculation's contracts: each text holds the codes of
  // up to 500 rows joined by ";" in ascending order (more when the last code
  // has rows in several companies: a code is never split between batches). No employee: the list stays
  // unset (the caller reports that no employee was found).
  static void SelecionarFuncionariosEDividirEmSubListas(int idCalculo,
                                                        std::unique_ptr<std::vector<std::string>>& listasQuebradas);
  // Creates the batch list from the employees, in their order.
  static void QuebrarListaFuncionarios(const std::vector<TnMoxOCalculoFuncionarioParaCalculo>& funcionarios,
                                       std::unique_ptr<std::vector<std::string>>& listasQuebradas);
};
