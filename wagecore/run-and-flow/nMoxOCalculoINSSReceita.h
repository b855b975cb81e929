#pragma once
// The company rules the employer INSS of a tax record asks about, from the
// shared payroll rules, which are not built yet; the revenue-based employer
// INSS (payroll relief by company option) is the shared calculator of
// wagebase. The run holds both through interfaces and a test gives its own.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"

// Company rules used by the employer INSS.
class TnRegrasINSSEmpresa {
 public:
  virtual ~TnRegrasINSSEmpresa() = default;
  // RAT and FAP are not due by the company's framing.
  virtual bool ZerarPercFAPSAT(int tipoEnquad, const std::string& codigoFPAS, const std::string& ativComitante,
                               int porteEmpresa, int atividadeSimples, int codigoEmpresa, pl::TDateTime data);
  // A concomitant construction company for eSocial at the date; read once
  // per company and date for the run (asked for every employee).
  virtual bool EmpresaeSocialEhConcomitanteEConstrutora(int codigoEmpresa, pl::TDateTime data);
  // Months of the twelfths coded in an amount (event 5043's base, a recorded value).
  virtual std::vector<int> ConverterDoubleParaAvosNaCompet(double valor);
  // Months of a count of the 13th's twelfths (a recorded row's value, rounded)
  // earned in the year of the competence by a contract admitted on the date.
  virtual std::vector<int> ConverterValorAvosParaAvosNaCompet(double valor, pl::TDateTime admissao,
                                                              pl::TDateTime compet);

 private:
  std::map<std::pair<int, pl::TDateTime>, bool> FConcomitanteConstrutora;
};

