#pragma once
// Rules of the collective-vacation screen that need no database: the
// projected return date, the MP 927 window and the check of the
// competences already calculated by each company.
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

// Start + vacation days + the dates to disregard (all of them).
pl::TDateTime ProjetarRetornoFerias(pl::TDateTime inicio, int diasFerias,
                                    const std::vector<pl::TDateTime>& datasDesconsiderar);

// The MP 927/2020 allowed the one-third apart from 22/03/2020 to 19/07/2020.
bool DentroVigenciaMP927(pl::TDateTime inicio);

// A company's monthly period (type 1) containing the vacation start.
struct TnCompetInicioFerias {
  int Empresa = 0;
  pl::TDateTime Compet = 0;
};
// A company's latest competence of one calculation type (1 or 8).
struct TnUltimaCompet {
  int Empresa = 0;
  int Tipo = 0;
  pl::TDateTime Compet = 0;
};
// Outcome of the check: stop, or the monthly payrolls to recalculate.
struct TnResultadoCompet {
  bool Superior = false;                       // a later competence was calculated: stop
  std::vector<TnUltimaCompet> Recalcular;      // type-1 periods to recalculate, one per company
};
// Each company whose monthly period contains the start must have that
// competence as its latest of types 1 and 8 (type 1 before 8 on a tie);
// when that latest row is of type 1 its monthly payroll is recalculated.
TnResultadoCompet VerificarCompetencias(const std::vector<TnCompetInicioFerias>& periodosInicio,
                                        const std::vector<TnUltimaCompet>& ultimas);

// What the return date of a receipt reads and changes: the days still to
// grant to the employee, the period's balance and the run's end.
struct TnRetornoFerias {
  double DiasFerColet = 0;
  double DiasAbonoColet = 0;
  double DiasAbono = 0;
  double DiasSaldo = 0;
  pl::TDateTime DataFinalFer = 0;
  bool SomarDiasDesconsiderar = false;
  pl::TDateTime DataRetornoFerias = 0;
};
// The return date when `dias` days decide it: the panel's return date when
// they cover what is left to grant; otherwise the bonus is cut to what the
// days leave, the run's end moves to the last day they cover and the return
// follows it, past the dates to disregard inside that range.
void CalcularDataRetornoFerias(double dias, pl::TDateTime inicio, pl::TDateTime retornoPainel,
                               const std::vector<pl::TDateTime>& datasDesconsiderar, TnRetornoFerias& e);

// How many of the dates fall inside [de, ate].
int ContarDatasNoPeriodo(const std::vector<pl::TDateTime>& datas, pl::TDateTime de, pl::TDateTime ate);

}  // namespace staffdesk
