#pragma once
// The data of a period row that the eSocial sending-form validator reads.
#include <string>

#include "platform/core/Enums.h"
#include "wagebase/payroll-records/TiposFolha.h"

class TCalculoContainer;

struct TDadosGerarEsocialFuncPerCalculo {
  int FCodigoTipoCalc = 0;
  pl::TDateTime FDataDemFunc = 0;
  int FTipoRescisao = 0;
  int FTipoDctoCompl = 0;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  pl::TDateTime FCompet = 0;
  pl::TDateTime FDataPgto = 0;
  std::string FCodigoEmpresa;
  int FCodigoFuncionario = 0;
  bool FPgtoIntegralRescisao = false;
  bool FTemEventoEnviarParaeSocial = false;
  int FCodigoPerCalc = 0;
  int FCodigoSindDissidioEmp = 0;
};

// The validator's data for the employee in hand: the dismissal date of the
// calculation or else of the employee; for a complementary termination of
// kind 5 the payment month and the termination's own period; the
// termination's collective-agreement union (0 without a termination row).
TDadosGerarEsocialFuncPerCalculo MontarDadosGerarEsocialFuncPerCalculo(const TCalculoContainer& c,
                                                                        bool pgtoIntegralRescisao,
                                                                        bool temEventoEnviarParaeSocial);
