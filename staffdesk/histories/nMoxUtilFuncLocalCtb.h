#pragma once
// The accounting-location history of the contracts (FUNCLOCALCTB): the
// entry in force on a date and a new entry from a date.
#include "platform/core/DateUtils.h"

namespace staffdesk {

class TnUtilFuncLocalCtb {
 public:
  void SetCodigoEmpresa(int v) { empresa_ = v; }
  void SetCodigoFuncContr(int v) { contrato_ = v; }
  // Start date of the contract's entry in force on DATA; 0 when it has none.
  pl::TDateTime GetDataOpcao(pl::TDateTime data) const;
  // A new entry from DATA with the location and the apportionment flag;
  // raises when the contract already has an entry starting on that date.
  void GerarNovoHistorico(int empresa, int contrato, int localCtb, int rateio, pl::TDateTime data);

 private:
  int empresa_ = 0;
  int contrato_ = 0;
};

// The one service of the process.
TnUtilFuncLocalCtb& ControleFuncLocalCtb();

}  // namespace staffdesk
