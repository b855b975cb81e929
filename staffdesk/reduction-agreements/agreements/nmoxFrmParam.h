#pragma once
// The small parameter dialog of a function's arguments ("Argumentos da
// Função"): the caller adds parameter items, sets the formula, its help and
// the field type, configures it and shows it. Without a window showing it
// answers the cancel button, so a caller never takes an unconfirmed value.
#include <string>
#include <vector>

#include "platform/screens/ParamItem.h"

class TnmoxFrmParam {
 public:
  TnmoxFrmParam();

  std::string Caption = "Argumentos da Função";
  void AddParam(const pl::ParamItemDef& item) { itens_.push_back(item); }
  const std::vector<pl::ParamItemDef>& Itens() const { return itens_; }
  void SetFormula(std::string formula) { formula_ = std::move(formula); }
  const std::string& Formula() const { return formula_; }
  void SetAjudaFormula(std::string ajuda) { ajuda_ = std::move(ajuda); }
  const std::string& AjudaFormula() const { return ajuda_; }
  int TipoCampo = 0;
  // One field control per item, stacked; here it only keeps the items.
  void ConfigurarParam() { configurado_ = true; }
  bool Configurado() const { return configurado_; }
  // Modal result: false (cancelled) when nobody can confirm it.
  bool ShowModal() const { return false; }

 private:
  std::vector<pl::ParamItemDef> itens_;
  std::string formula_;
  std::string ajuda_;
  bool configurado_ = false;
};
