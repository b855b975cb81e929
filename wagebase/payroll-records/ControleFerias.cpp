#include "wagebase/payroll-records/ControleFerias.h"

#include <algorithm>
#include <cmath>
#include <set>

TControleFerias::TControleFerias(pl::TDateTime ADataInicialFerias, pl::TDateTime ADataFinalFerias,
                                 pl::TDateTime ADataAbono, double ADiasFerias, double ADiasAbono,
                                 pl::TDateTime AInicioPeriodo, pl::TDateTime AFimPeriodo)
    : TControleFerias(ADataInicialFerias, ADataFinalFerias, ADataAbono, ADiasFerias, ADiasAbono, {},
                      AInicioPeriodo, AFimPeriodo) {}

TControleFerias::TControleFerias(pl::TDateTime ADataInicialFerias, pl::TDateTime ADataFinalFerias,
                                 pl::TDateTime /*ADataAbono*/, double ADiasFerias, double /*ADiasAbono*/,
                                 const std::vector<pl::TDateTime>& ADatasDesconsiderar,
                                 pl::TDateTime AInicioPeriodo, pl::TDateTime AFimPeriodo) {
  const double ini = std::trunc(ADataInicialFerias), fim = std::trunc(ADataFinalFerias);
  // Each disregarded day once, and only those inside the vacation.
  std::set<double> fora;
  for (pl::TDateTime d : ADatasDesconsiderar)
    if (std::trunc(d) >= ini && std::trunc(d) <= fim) fora.insert(std::trunc(d));
  const auto foraEntre = [&](double de, double ate) {
    return static_cast<int>(std::distance(fora.lower_bound(de), fora.upper_bound(ate)));
  };
  FDiasFerias =
      ADiasFerias > 0 ? ADiasFerias : (fim >= ini && ini > 0 ? fim - ini + 1 - foraEntre(ini, fim) : 0);
  if (ini <= 0 || fim < ini) return;
  const double de = std::max(ini, std::trunc(AInicioPeriodo)), ate = std::min(fim, std::trunc(AFimPeriodo));
  FDiasNoPeriodo = ate >= de ? static_cast<int>(ate - de + 1) - foraEntre(de, ate) : 0;
}
