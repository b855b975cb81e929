#pragma once
// Notice of a contract's termination: the days of proportional notice and
// whether they count for the vacation and the 13th salary, as a vector read
// through the index getters.
#include <vector>

#include "platform/core/DateUtils.h"

// The notice calculator: the proportional notice of Lei 12.506/2011, 30 days plus 3 per complete year of
// service up to the termination date, at most 90. The notice period counts as service time, so the vacation
// and 13th-salary entries are 1 whenever notice days exist. A contract that is not found, or a termination
// date before the admission, gives a vector of zeros.
class TnMoxAvisoPrevio {
 public:
  // Reads the contract's admission date from the database.
  std::vector<int> PegarDiasAvisoPrevio(int codigoEmpresa, int codigoFuncContr, pl::TDateTime dataRescisao);
  // The same from a known admission date (0: no contract).
  static std::vector<int> DiasAvisoPrevio(pl::TDateTime dataAdmissao, pl::TDateTime dataRescisao);

  // Complete months of service from the admission to the termination (0
  // when the termination comes first): the count the notice's years use.
  static int MesesServico(pl::TDateTime dataAdmissao, pl::TDateTime dataRescisao);

  static int GetixVetorNumDias() { return 0; }
  static int GetixVetorFerias() { return 1; }
  static int GetixVetor13salario() { return 2; }
};

// Time of service of the contract in complete months, by the notice's rule.
int CalcularTempoServico(int codigoEmpresa, int codigoFuncContr, pl::TDateTime dataAdmissao,
                         pl::TDateTime dataRescisao);
