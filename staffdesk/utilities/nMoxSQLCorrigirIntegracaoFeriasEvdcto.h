#pragma once
// The statements of the adjustment-competence vacation integration
// correction, and the proration both vacation integration corrections share.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

class TnMoxSQLCorrigirIntegracaoFeriasEvdcto {
 public:
  // The contracts of every period of :COMPET; "%0:s" takes the company
  // condition, "%1:s" the contract condition (each with its own AND).
  static std::string GetSQLPeriodoCalculo();
  // The vacation-receipt events of receipts starting or ending between
  // :COMPETINI and :COMPETFIM, with the calculation rows of the same event.
  static std::string GetSQLCalculoEvento();
  static std::string GetSQLInsertFeriasEvdcto();
  static std::string GetSQLLimparDadosExistentes();
};

// The part of a vacation-receipt event that the month of its first day
// integrates: the days from that day to the month's end (or to the last
// vacation day, when the vacation ends within the month) less the dates the
// receipt disregards within that month, over the vacation days.
struct TnParteFerias {
  double Base = 0;
  double Referencia = 0;
  double Valor = 0;  // rounded to 2 decimals
};
TnParteFerias ProrratearEventoFerias(int empresa, int contrato, pl::TDateTime inicioAquisitivo,
                                     pl::TDateTime inicioFerias, pl::TDateTime fimFerias, double diasFerias, double base, double referencia,
                                     double valor);

// The same with the receipt's disregarded dates already read.
TnParteFerias ProrratearEventoFerias(pl::TDateTime inicioFerias, pl::TDateTime fimFerias,
                                     const std::vector<pl::TDateTime>& desconsiderar, double diasFerias, double base,
                                     double referencia, double valor);

// The next SEQ of a FERIASEVDCTO row of that key.
int ProximoSeqFeriasEvDcto(int empresa, int periodo, int contrato, pl::TDateTime inicioAquisitivo,
                           pl::TDateTime inicioFerias, int evento);

}  // namespace staffdesk
