#pragma once
// The payment-limit date of the vacation of an acquisition period, one rule
// for every caller: the vacation must be granted within the twelve months
// after the period's end (the concessive period) and paid two days before
// it starts; so the limit is the payment date of the last vacation that
// still fits, the one of the days still owed ending on the concessive
// period's last day:
//   concessive end = end + 1 day + 12 months − 1 day
//   owed           = right (30 when not given) − days taken − days sold, ≥ 0
//   limit          = concessive end − owed + 1 − 2 days
// The period's end already holds the days leaves moved it by. No end (0) or
// an end before the start gives no limit (0). The two switches are carried
// for the callers and do not change the rule.
#include "platform/core/DateUtils.h"

class TnMoxUtilFeriasDataLimite {
 public:
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  bool PeriodoAberto = false;   // first switch
  bool NovoPeriodo = false;     // second switch
  int DiasJaPagos = 0;          // vacation days taken
  int DiasServMilit = 0;        // days the end was moved (already in DataFinal)
  int DiasAbono = 0;            // vacation days sold
  pl::TDateTime DataFinal = 0;    // end of the period
  pl::TDateTime DataInicial = 0;  // start of the period (0: not checked)
  int DiasDireito = 0;            // days of right (0: 30)

  void CalcularDatasPeriodoAquisitivo();
  pl::TDateTime DataLimite() const { return FDataLimite; }

 private:
  pl::TDateTime FDataLimite = 0;
};
