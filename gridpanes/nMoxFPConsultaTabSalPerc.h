#pragma once
// The pending rows of a percentage salary adjustment: the clerk ticks the
// rows to apply and may change the new values; rows coloured by whether
// they apply and where they came from.
#include "gridpanes/GerenteGrade.h"

namespace gridpanes {

class TnMoxFPConsultaTabSalPerc : public TnFrmDovodOrozacxGridCloseTab {
 public:
  void AfterConstruction() override;

 protected:
  void Configurar() override;
};

// Not applied: style 2; applied by origin 1: 4, 2: 5, 10: 6; origin 0 and
// any other: none. Only for datasets with "APLICARREAJUSTE".
int EstiloTabSalPerc(const TnGerenteGrade& g, const pl::TnClientDataSet& ds);

}  // namespace gridpanes
