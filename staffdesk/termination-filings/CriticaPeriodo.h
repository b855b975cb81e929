#pragma once
// The months before each termination in which the employee has no
// calculation: the salary history the HomologNet file sends would be
// incomplete there. The same window bounds the calculation periods the
// HomologNet run reads.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

// The window of months before a termination: from the later of the
// admission and S up to E, where E is the last day of the month before the
// termination and S the last day of the month before the month lying 84
// months before E.
struct TnJanelaCritica {
  pl::TDateTime S = 0;
  pl::TDateTime E = 0;
  pl::TDateTime Inicio = 0;  // the later of the admission and S
  pl::TDateTime Fim = 0;     // E
};
TnJanelaCritica JanelaCritica(pl::TDateTime dataRescisao, pl::TDateTime dataAdmissao);

// One period without calculation of a terminated contract.
struct TnCriticaPeriodoLinha {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  int CodigoPerCalculo = 0;
  pl::TDateTime Compet = 0;
  auto operator<=>(const TnCriticaPeriodoLinha&) const = default;
};

// A calculation period of type 1, 21 or 23 of a terminated contract.
struct TnPeriodoContratoCritica {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  int CodigoPerCalculo = 0;
  pl::TDateTime Compet = 0;
  bool Tem5002 = false;  // the contract has event 5002 in the period
};

class TnCriticaPeriodo {
 public:
  TnCriticaPeriodo() = default;

  // SQL conditions of the company and employee selections (as FilterInterval
  // gives them, beginning with " AND ", on R.CODIGOEMPRESA and
  // R.CODIGOFUNCCONTR), and the termination date range.
  void SetCriticaCodigoEmpresa(std::string v) { FCodigoEmpresa = std::move(v); }
  void SetCriticaCodigoFuncContr(std::string v) { FCodigoFuncContr = std::move(v); }
  void SetCriticaDataInicial(pl::TDateTime v) { FDataInicial = v; }
  void SetCriticaDataFinal(pl::TDateTime v) { FDataFinal = v; }
  // The terminated contracts' periods when the caller has read them already
  // (at least those of every window of the range); else they are read.
  void SetPeriodosContratos(std::vector<TnPeriodoContratoCritica> v) {
    FPeriodos = std::move(v);
    FTemPeriodos = true;
  }

  // Fills the result: for each terminated contract that has a calculation
  // period of type 1, 21 or 23 in its window, the company's periods of those
  // types in the window without the contract, then those with the contract
  // but without event 5002.
  void MontarCritica();
  // In the order company, contract, period, competence (a period may repeat
  // once per termination of the contract in the range).
  const std::vector<TnCriticaPeriodoLinha>& cdsCriticaPeriodoCalculo() const { return FResultado; }

  // "Empresa: 1 - Funcionário: 10 - não possui cálculo no período: 7 - Competência: 01/02/2024".
  static std::string Mensagem(const TnCriticaPeriodoLinha& l);

 private:
  std::string FCodigoEmpresa;
  std::string FCodigoFuncContr;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  std::vector<TnCriticaPeriodoLinha> FResultado;
  std::vector<TnPeriodoContratoCritica> FPeriodos;
  bool FTemPeriodos = false;
};

}  // namespace staffdesk
