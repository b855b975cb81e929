#pragma once
// The small parameter dialog of a function's arguments ("Argumentos da
// Função"): the caller adds parameter items, sets the formula, its help and
// the field type, configures it and shows it; on OK the values typed, joined
// by ";", are in FormulaComposta.
//
// Without a window the dialog is answered through the platform's dialogs:
// each input takes the scripted answer whose pattern matches
// "Informe o valor do campo <caption>" (the text after "=" is the value),
// then the question "Argumentos da Função" is answered "OK" or "Cancelar".
// A refused OK (a required input left empty) ends the dialog cancelled.
#include <string>
#include <vector>

#include "platform/screens/ParamItem.h"

class TnmoxFrmParam {
 public:
  TnmoxFrmParam();
  virtual ~TnmoxFrmParam() = default;

  // One generated input.
  struct TnEntrada {
    std::string Nome;     // the item's alias
    std::string Caption;  // the field's display label
    std::string Hint;     // at most 255 characters
    std::vector<std::string> Opcoes;
    bool Requerido = false;
    std::string Texto;
    int LarguraCaption = 0;
  };

  std::string Caption = "Argumentos da Função";
  void AddParam(const pl::ParamItemDef& item) { itens_.push_back(item); }
  const std::vector<pl::ParamItemDef>& Itens() const { return itens_; }
  void SetFormula(std::string formula) { formula_ = std::move(formula); }
  const std::string& Formula() const { return formula_; }
  void SetAjudaFormula(std::string ajuda) { ajuda_ = std::move(ajuda); }
  const std::string& AjudaFormula() const { return ajuda_; }
  int TipoCampo = 0;
  std::string ValorFixo;
  bool EstaAlterandoFormula = false;
  const std::string& FormulaComposta() const { return formulaComposta_; }

  // One input per item, in order, captions aligned to the widest.
  void ConfigurarParam();
  bool Configurado() const { return configurado_; }
  std::vector<TnEntrada>& Entradas() { return entradas_; }
  TnEntrada* Entrada(const std::string& nome);
  // The input that has the focus (after a refused OK), -1 when none.
  int Foco() const { return foco_; }

  // False, after the error dialog, at the first required input left empty
  // (an input named "pPrencher" may stay empty).
  virtual bool CheckValores();
  // The inputs' trimmed texts joined by ";"; an empty "pPrencher" gives " ".
  void GerarFormula();

  // Handlers of the buttons and of closing the window; OK answers whether
  // the dialog may close with the OK result.
  bool nBtnOkClick();
  void nBtnCancelClick();
  void FormClose();

  // Modal run; true for the OK result.
  bool ShowModal();

 private:
  std::vector<pl::ParamItemDef> itens_;
  std::vector<TnEntrada> entradas_;
  std::string formula_;
  std::string ajuda_;
  std::string formulaComposta_;
  bool configurado_ = false;
  int foco_ = -1;
};
