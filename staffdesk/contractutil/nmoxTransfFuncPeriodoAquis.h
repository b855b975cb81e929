#pragma once
// The vacation acquisition periods of a contract that leaves its company by
// a transfer: the open period is cut (or followed by one) at the transfer
// date, the remaining open ones are closed, and every closed period with
// days still to pay gets a vacation receipt dated on the transfer (in double
// past its payment limit, at most 30 days); a period with nothing to pay is
// deleted. Runs in the caller's transaction; raises on failure.
#include <functional>

#include "platform/core/Variant.h"
#include "wagebase/payroll-records/nMoxsFuncoes.h"

namespace staffdesk {

// Days of vacation right of a period and the fraction they are paid by:
// days due = twelfths × days × multiplier ÷ divisor.
struct TnDiasDirFeriasTransf {
  double DiasDireito = 0;
  int Divisor = 12;
  int Multiplicador = 1;
};

class TnMoxTransfFuncPeriodoAquis {
 public:
  int CodigoEmpresa = 0;    // origin company
  int CodigoFuncContr = 0;  // origin contract
  pl::TDateTime DataTransf = 0;
  int CodigoUsuario = 0;     // the connection's user when 0
  pl::TDateTime Agora = 0;  // the moment written with the rows (now when 0)

  void Executar();

  // The vacation rules, one implementation each; replaceable for tests.
  std::function<TnDiasAfastamento(pl::TDateTime inicio, pl::TDateTime fim)> DiasAfastamento;
  std::function<TnDiasDirFeriasTransf(int diasFaltas, pl::TDateTime inicio)> DiasDirFerias;

 private:
  TnDiasAfastamento ContarAfastamentos(pl::TDateTime inicio, pl::TDateTime fim) const;
  TnDiasDirFeriasTransf DireitoFerias(int diasFaltas, pl::TDateTime inicio) const;
  void FecharPeriodoAberto(pl::TDateTime agora);
  void QuitarPeriodosFechados(pl::TDateTime agora);
  int FCodigoDirFerias = 0;
};

// The payment limit of a period that ends on `dataFinal`, by the shared
// rules' calculator (TnMoxUtilFeriasDataLimite), with nothing taken or sold.
pl::TDateTime DataLimitePeriodoAquisitivo(pl::TDateTime dataFinal);

}  // namespace staffdesk
