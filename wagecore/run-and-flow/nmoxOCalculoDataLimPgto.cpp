/*
 * Fills a local TnMoxUtilFeriasDataLimite with the contract, the day counts and the period, has it
 * calculate the period's dates, and only then reads the limit date.
 */
#include "wagecore/run-and-flow/nmoxOCalculoDataLimPgto.h"

#include "wagebase/shared-rules/nMoxUtilFeriasDataLimite.h"

pl::TDateTime AtualizarDataLimPgto(int codigoEmpresa, int codigoFuncContr, int diasJaPagos, int diasAbono,
                                   int diasDireito, double diasAfastamento, pl::TDateTime inicio, pl::TDateTime fim) {
  TnMoxUtilFeriasDataLimite u;
  u.CodigoEmpresa = codigoEmpresa;
  u.CodigoFuncContr = codigoFuncContr;
  u.DiasJaPagos = diasJaPagos;
  u.DiasAbono = diasAbono;
  u.DiasDireito = diasDireito;
  // Drops any fraction of a day: 10.7 goes in as 10.
  u.DiasServMilit = static_cast<int>(diasAfastamento);
  u.DataInicial = inicio;
  u.DataFinal = fim;
  u.CalcularDatasPeriodoAquisitivo();
  return u.DataLimite();
}
