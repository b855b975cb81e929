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

}  // namespace staffdesk
