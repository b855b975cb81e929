#pragma once
// Procedure 001: the minutes of one situation of the month as reference,
// priced at the employee's hour value.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced001 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  bool ChecarEventoLancamento(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override;
  void CalcularEventoFeriasProporcionalIntermitente(int ACodigoEvento);

 private:
  // Sets the reference from the situation table; false when no row takes
  // the structure.
  bool ReferenciaPelaTabela(int ACodigoEvento, const std::string& AEstrutura);
  int FolhaHoraDia();
};
