#pragma once
// Due dates of withheld taxes.
//
// A tax falls due on the day of the month after the base date that its
// registry row sets (IMPOSTO.NUMERODIAS), the 20th when it sets none (the
// federal withholdings these calculations queue: IRRF on work income and on
// payments to outside providers); a day the month lacks is its last. A due date that is not a banking day is brought forward to
// the banking day before it. Banking days here are the weekdays that are not
// national banking holidays (the fixed national holidays, Carnival Monday and
// Tuesday, Good Friday and Corpus Christi) nor holidays of the
// establishment's holiday table (FERIADO).
#include "platform/core/Variant.h"

// First due date of a tax for a base date (mode 1: the month after it; any
// other mode: the base date's month).
pl::TDateTime CalcularDataVencimento(int codigoTabFeriado, int codigoImposto, int variacaoImposto,
                                     pl::TDateTime dataBase, bool flag = false, int modo = 1);
// The due date moved to a banking day (mode 0: brought forward), the
// holidays of table `codigoTabFeriado` (0: none) included.
pl::TDateTime VerificarVencimentoImposto(pl::TDateTime data, pl::TDateTime dataBase, int codigoImposto,
                                         int variacaoImposto, int codigoTabFeriado, int modo = 0);
// True for the national banking holidays above.
bool EhFeriadoBancarioNacional(pl::TDateTime data);
bool EhDiaBancario(pl::TDateTime data, int codigoTabFeriado = 0);
// The due day of a tax: IMPOSTO.NUMERODIAS when above 0, else 20 (also
// without a connection or a row).
int DiaVencimentoImposto(int codigoImposto, int variacaoImposto);
// The legal due date of a tax for a period of assessment starting at
// `inicioPeriodo`: day `diaVencimento` (a day the month lacks is its last)
// of the month after the period; for the 13th salary's annual period, 20
// December of the period's year. Either is brought forward to the banking
// day before it (national banking holidays; table `codigoTabFeriado` too
// when above 0).
pl::TDateTime VencimentoLegalImposto(int diaVencimento, pl::TDateTime inicioPeriodo, bool decimoTerceiro,
                                     int codigoTabFeriado = 0);
