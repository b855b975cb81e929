#pragma once
// Procedure 037: the one-third events that close a calculation, from the
// shares accumulated while the vacation events were proportioned, and the
// one-third difference paid in the payroll.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced037 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  // A vacation movement was launched for the one-third event 03.01.50.02.
  bool ExisteMovimentacaoNosEventosVariaveisParaDifUmTercoFolha();

 private:
  int EventoDaEstrutura(const std::string& AEstrutura);
  void TrazerMemoria(int AAcumulador);
};
