/*
 * Fixes the shared grid to company level, mostly through constants that the base class reads while
 * it loads, edits and saves. Without a location, a stored row is found by company, group and
 * table.
 */
#pragma once
// "Configuração Contas Contábeis": the accounts of the accounting tables
// configured at company level (TABCTBEMP) for the active company.
#include <span>

#include "staffdesk/duplication/nMoxDPTabCtbGrid.h"

namespace staffdesk {

class TnMoxDPTabCtbEmpGrid : public TnMoxDPTabCtbGrid {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::vector<std::string> PegarRelatorios() const override { return {"nmoxRRTabCtbEmp"}; }
  void DepoisConfigurar(pl::TnFrmVisual& form) override;

 protected:
  // Compared with the level of each side: a table of type 3 with debit level 2 and credit level 1
  // is listed here with only its debit side editable.
  int Nivel() const override { return 2; }
  bool PorLocal() const override { return false; }
  const char* InstanciaTabelas() const override { return "TabCtbEmp"; }
  const char* ClasseGravado() const override { return "TnMoxDMTabCtbEmp"; }
  const char* InstanciaGravar() const override { return "TabCtbEmpGrid"; }
  const char* ErroGravar() const override {
    return "Erro ao gravar tabelas contábeis por empresa no banco de dados!";
  }
  const char* TituloAba() const override { return "Configurar Tabelas Contábeis Empresa"; }
  // With true, a look-up does not open on the account cell of a disabled side.
  bool ConsultaSoHabilitada() const override { return true; }

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
