#pragma once
// Whether an employee's health plan may still be removed: not once it has
// calculations or expense postings on or after the removal date.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

class TnMoxUtilPlanoSaudeExcluirFuncPlanoSaude {
 public:
  TnMoxUtilPlanoSaudeExcluirFuncPlanoSaude();
  ~TnMoxUtilPlanoSaudeExcluirFuncPlanoSaude();
  TnMoxUtilPlanoSaudeExcluirFuncPlanoSaude(const TnMoxUtilPlanoSaudeExcluirFuncPlanoSaude&) = delete;
  TnMoxUtilPlanoSaudeExcluirFuncPlanoSaude& operator=(const TnMoxUtilPlanoSaudeExcluirFuncPlanoSaude&) = delete;

  // Company, employee contract, operator and the date from which the plan is
  // to be removed.
  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoFuncContr = 0;
  std::int32_t CodigoOutEmp = 0;
  pl::TDateTime Data = 0;
  // The refusal message of the last check ("" when the plan may be removed).
  std::string MsgRaise;

  // True (with MsgRaise) when the plan has calculations (by the competence of
  // their period, or by their payment date without a period) or expense
  // postings on or after Data.
  bool VerificarCalculoPosteriorPlanoSaude();

 private:
  std::unique_ptr<pl::TnClientDataSet> FCurCalculo;
};
