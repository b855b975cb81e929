#pragma once
// Days of vacation a contract is entitled to for an acquisition period, from
// its contract type's vacation-right table (DIREITOFERIAS, DIRFERIASDET by
// days of absence).
#include "platform/core/DateUtils.h"

// Substituto: the leave counts of the acquisition period — taken as given and not used; the absences are the
// acquisition period's DIASFALTAS. The first row of the table whose DIASFALTAS is at least the absences gives
// the days (the maximum without absences); no table gives 0.
double DiasDireitoFerias(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoSind, int ACodigoTipoContr,
                         pl::TDateTime ADataInicial, pl::TDateTime ADataFinal,
                         pl::TDateTime ADataInicialFerias, pl::TDateTime ADataFinalFerias,
                         pl::TDateTime ADataLimite, int c1, int c4, int c3, int c2, int c5);

// The vacation-right record of a contract for a number of absences, as the
// collective vacation reads it: the days earned per twelfth (`PorAvo`), the
// most days of the table (`Base`) and the days of right for the absences
// (`Direito`).
struct TnDireitoFeriasContrato {
  double PorAvo = 0;
  int Base = 0;
  double Direito = 0;
};
// The contract type's vacation-right table (DIREITOFERIAS, DIRFERIASDET) at the start of the period: the
// first band whose DIASFALTAS is at least the absences gives the right (the most days without absences or
// without bands); absences past the last band give no right at all. A contract type without table gives
// nothing.
TnDireitoFeriasContrato DiasDirFeriasContrato(int codigoEmpresa, int codigoFuncContr, int diasFaltas,
                                              pl::TDateTime dataInicial);

// Days of right as a whole number: the nearest, halves to even (22.5 gives
// 22, 23.5 gives 24).
int DiasDireitoInteiros(double dias);
