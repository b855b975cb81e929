/*
 * Adapts the base grid to the location level through small overrides that return constants, such
 * as the level, instance names and messages. The class keeps no state of its own, and its only
 * set-up step is DepoisConfigurar.
 */
#pragma once
// "Configuração Locais Contábeis": the accounts of the accounting tables
// configured at accounting-location level (TABCTBLOCALCTB) for one location
// of the active company.
#include <span>

#include "staffdesk/duplication/nMoxDPTabCtbGrid.h"

namespace staffdesk {

class TnMoxDPTabCtbLocalCtbGrid : public TnMoxDPTabCtbGrid {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::vector<std::string> PegarRelatorios() const override { return {"nmoxRRTabCtbLocalCtb"}; }
  void DepoisConfigurar(pl::TnFrmVisual& form) override;

 protected:
  int Nivel() const override { return 1; }
  bool PorLocal() const override { return true; }
  const char* InstanciaTabelas() const override { return "TabCtbLocalCtb"; }
  const char* ClasseGravado() const override { return "TnMoxDMTabCtbLocalCtb"; }
  const char* InstanciaGravar() const override { return "TabCtbLocalCtbGrid"; }
  const char* ErroGravar() const override {
    return "Erro ao gravar tabelas contábeis por local contábil no banco de dados!";
  }
  const char* TituloAba() const override { return "Configurar os Históricos de Locais Contábeis"; }
  bool ConsultaSoHabilitada() const override { return false; }

 private:
  // FormParams returns a span over this array without copying it, so the array needs static
  // storage to outlive the call.
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
