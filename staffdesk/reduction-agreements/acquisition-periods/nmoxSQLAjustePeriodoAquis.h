#pragma once
// The statements that move one contract's vacation data from an
// acquisition period recorded with a wrong first day to the correct one,
// and clear what stays under the wrong day. Stateless: the caller runs
// them, in list order, in one transaction.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"

namespace staffdesk {

struct TnDadosAjustePeriodoAquis {
  int CodigoEmpresa = 0;
  std::string CodigoFuncContrato;  // the contract selection (one code)
  pl::TDateTime DataIniErrada = 0;
  pl::TDateTime DataIniCorreta = 0;
  int SeqReciboFerias = 0;  // the receipt number the moved rows take
  pl::TTipoCon TipoCon = pl::TTipoCon::FireBird;
};

class TnSQLAjustePeriodoAquis {
 public:
  // The wrong period's days added to the correct one, with its payment
  // limit recomputed from the merged totals.
  static std::string SQLSomarDias(const TnDadosAjustePeriodoAquis& d);
  // The nineteen copies and moves, in order.
  static std::vector<std::string> SQLMover(const TnDadosAjustePeriodoAquis& d);
  // The eighteen deletions and the wrong period's days set to zero.
  static std::vector<std::string> SQLLimpar(const TnDadosAjustePeriodoAquis& d);
  // All of them: the merge, the moves, the clearing.
  static std::vector<std::string> Todos(const TnDadosAjustePeriodoAquis& d);
};

}  // namespace staffdesk
