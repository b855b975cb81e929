// Teacher hours of the month: class types written off by hand in the period
// pay their hours in proportion to the days they were valid, and the class
// types whose schedule changed are adjusted by the history control.
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/services/nmoxOControleHistAulaProf.h"

void TmoxOCalculo::CalcularHorasProporcionalProfessor() {
  TCalculoContainer& c = *FContainer;
  TRegraHorasProfHistorico regra;
  regra.StatusProporcional = {1, 4};
  regra.StatusZerado = {2};
  regra.StatusHistorico = 2;
  regra.StatusRecebe = {1, 2, 4};
  AjustarHorasProfPeloHistorico(c, c.FcurFuncContratoProfBaixaManual.get(), regra);
}

void TmoxOCalculo::AjustarHistoricoAulaProfAlteracaoEscala() {
  TnmoxOControleHistAulaProf controle(FContainer.get());
  controle.Executar();
}
