#pragma once
// Procedure 022: pay for the rest of a job-stability period on termination
// (its hours, 13th salary and vacation), scaled by the indemnity factor of a
// working-time reduction or suspension agreement.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced022 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  bool ChecarEventoLancamento(int ACodigoEvento) override;

  int AvosEstabilidade();
  void Calcula13(int ACodigoEvento);
  void CalculaFerias(int ACodigoEvento);
  double PegarPercReducaoContradoTrabalho();
  bool DataEstabilEhMaiorDataRescisao();
  double ObterPercentual(double APercentual);
  void NotificarHistoricosDiferentes();
};
