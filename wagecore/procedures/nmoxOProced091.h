#pragma once
// Procedure 091: the pay of hours and days spent away from work (leaves,
// vacation, vacation bonus), of the notice and vacation hours of a
// termination, and the 13th-salary twelfths of maternity leave and of the
// notice. The event's structure chooses the rule.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced091 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfCalculo; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }

 private:
  // The rule of a value event; false ends the execution at once (a 13th
  // advance already paid).
  bool CalcularPorEstrutura(const std::string& AEstrutura, double ABase);
  void HorasAfastamento(const std::string& AEstrutura, double ABase);
  bool HorasFeriasRescisao(const std::string& AEstrutura, double ABase);
  bool Avos(const std::string& AEstrutura, double ABase, bool& AContinuar);
  void HorasNormais();
  void GravarComo13();

  int FCodigoEvento = 0;
};
