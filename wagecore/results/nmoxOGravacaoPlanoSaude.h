#pragma once
// Health-plan charges of a recorded employee (CALCULOFUNCPLANOSAUDE): the
// items the health-plan procedure gathers and how an amount is distributed
// over them.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "wagecore/services/healthplan/nPlanoSaude.h"

// A procedure that keeps the health-plan manager of the employee (the
// health-plan procedure).
class TnGerentePlanoSaudeProced {
 public:
  virtual ~TnGerentePlanoSaudeProced() = default;
  virtual TGerentePlanoSaude& GerentePlanoSaude() = 0;
};

// Shares of an amount over the manager's items of one expense kind, in
// proportion to their distributed value (truncated to 2 decimals, the last
// item taking what is left); with a total of 0 the holder takes it all.
// Pairs of item index and share.
std::vector<std::pair<std::size_t, double>> ProporcionalizarPlanoSaude(const TGerentePlanoSaude& gerente,
                                                                       double valor, TTipoDespesaPlanoSaude tipo,
                                                                       TTipoCalcPlanoSaude calculo);

// Expense kind and calculation kind of a health-plan event's structure ("97.09.01" to "97.09.03" the
// employee's, "97.09.07" to "97.09.09" the company's; monthly fee, enrolment, others in that order).
TTipoDespesaPlanoSaude PegarTipoDespesaPlanoSaude(const std::string& codigoEstrut);
TTipoCalcPlanoSaude PegarTipoCalcPlanoSaude(const std::string& codigoEstrut);
