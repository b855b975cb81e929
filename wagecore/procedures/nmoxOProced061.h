#pragma once
// Procedure 061: the day-care allowance the union grants per qualifying
// child: a monthly amount as a percentage, a number of days or hours at the
// hourly base, times the qualifying dependants, within the union's limits,
// extended to the 13th salary and the termination by twelfths or by the
// days of proportional notice.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced061 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  int PegaNumDependCreche(int ACodigoEmpresa, int ACodigoFuncContr);
  // On the current dependant row.
  bool CalculaCreche();
  void CalcularEmPercentual(int ACodigoEvento);
  void CalcularEmDias(int ACodigoEvento);
  void CalcularEmValor(int ACodigoEvento);
  bool EhRescisaoNaoComplementar();

 private:
  // Base of hours by the payroll kind, with its memory label.
  double BaseHoras(int ACodigoEvento, std::string& ARotulo);
  // Twelfths and termination rows of the structure; false ends the procedure
  // with the result as it stands.
  bool CalcularPorEstrutura(int ACodigoEvento, int ANumDependentes);
  void GravarEAcumular();
  void Formula(int ATipo);

  double FValorAvosCreche = 0;  // value of one twelfth, for one child
};
