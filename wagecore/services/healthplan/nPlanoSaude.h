#pragma once
// Health-plan expense list of an employee's calculation: one item per
// employee, operator, dependant and expense kind, with the employee's amount
// and the amount the company bears as a benefit.
#include <memory>
#include <vector>

enum TTipoDespesaPlanoSaude : int {
  tdAdesao = 1,
  tdMensalidade = 2,
  tdOutros = 3,
  tdReembolsoAnoAnt = 4,
  tdReembolsoAno = 5,
};

enum TTipoCalcPlanoSaude : int { tcpsEmpregado = 0, tcpsBenefEmpresa = 1 };

struct TPlanoSaude {
  int CodigoFuncContr = 0;
  int CodigoOutEmp = 0;
  int CodigoDepend = 0;  // 0 for the holder
  TTipoDespesaPlanoSaude TipoDespesa = tdMensalidade;
  double Valor = 0;          // employee amount
  double ValorBenefEmp = 0;  // company-benefit amount
};

class TGerentePlanoSaude {
 public:
  TGerentePlanoSaude();
  ~TGerentePlanoSaude();

  void Clear();
  // Adds the amount to the item of the key, created with both amounts 0 at
  // the end of the list when missing; the calculation kind says which amount.
  TPlanoSaude& AddItem(int codigoFuncContr, int codigoOutEmp, TTipoDespesaPlanoSaude tipoDespesa,
                       TTipoCalcPlanoSaude tipoCalc, double valor, int codigoDepend);
  // The first item of the key, created when missing.
  TPlanoSaude& PegarPlanoSaude(int codigoFuncContr, int codigoOutEmp, TTipoDespesaPlanoSaude tipoDespesa,
                               TTipoCalcPlanoSaude tipoCalc, int codigoDepend);
  // Sum of one amount over the items of an expense kind.
  double TotalDespesa(TTipoDespesaPlanoSaude tipoDespesa, TTipoCalcPlanoSaude tipoCalc) const;

  std::vector<std::unique_ptr<TPlanoSaude>> PlanoSaude;  // owned, in insertion order
};
