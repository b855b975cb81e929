#pragma once
// Parameter items of a screen's panel. Each screen declares its items in a
// static table, in the order they appear on the panel:
//
//   static const ParamItemDef Form[] = {
//       {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true},
//       {.Alias = "pTipo", .Caption = "Tipo", .CtrlType = ntcComboBox, .CtrlNameValues = "Normal=1;Genérico=2;",
//        .Value = "1"},
//       {.Alias = "pData", .Caption = "Data", .Dicionario = "DICDATA",
//        .ExprEnabled = "IGUAL(pTipo, 2)", .ExprRequired = "IGUAL(pTipo, 2)"},
//   };
//
// Designated initializers must follow the member order below.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

class TnpqDovodOroza;
class TnFraControle;

// Control kind of an item.
enum TnTipoControle : int {
  ntcAuto = 0,       // from the dictionary and the option list
  ntcEdit,
  ntcActData,        // date
  ntcComboBox,       // one option of the list
  ntcCheckListBox,   // several options, values joined by ";"
  ntcLinkEdit,       // code with a look-up
  ntcCheckBox,
  ntcMemo,
  ntcRadioGroup,
  ntcCheckTreeView,
};

// What an item's value is.
enum class TnTipoValor : int {
  Auto = 0,     // from the control kind and the dictionary
  Texto,
  Inteiro,
  Decimal,
  Data,
  MesAno,       // a month: "mm/yyyy", kept as its first day
  Opcao,        // one value of the option list
  Opcoes,       // values of the option list joined by ";"
  Intervalo,    // a selection of codes: "1..3;7;10.."
};

// Text of the value kind ("texto", "inteiro", ...).
std::string NomeTipoValor(TnTipoValor t);

// One item of a screen's form table.
struct ParamItemDef {
  const char* Alias = "";
  const char* Caption = "";
  const char* Dicionario = "";        // data-dictionary type: "DICDATA", "DICSIMNAO", "CodigoEmpresa"...
  TnTipoControle CtrlType = ntcAuto;
  const char* CtrlNameValues = "";    // "Caption=Value;..." option list
  const char* Consult = "";           // look-up class
  const char* ConsultFields = "";
  bool ConsultMultSelect = false;     // several codes and ranges
  const char* Hint = "";
  const char* Mask = "";
  bool Requerid = false;
  bool Visible = true;
  bool Enabled = true;
  const char* Value = "";             // initial text
  const char* CaptionSeparador = "";  // title of a group starting here
  TnTipoValor Tipo = TnTipoValor::Auto;
  // Field expressions, evaluated whenever a value of the panel changes.
  const char* ExprRequired = "";
  const char* ExprVisible = "";
  const char* ExprEnabled = "";
  const char* ExprValue = "";
  const char* ExprClear = "";
  const char* ExprMask = "";
};

// The expressions object of an item.
struct TnExpressoesParam {
  std::string Required;
  std::string Visible;
  std::string Enabled;
  std::string Value;
  std::string Clear;
  std::string Mask;
  bool Vazio() const {
    return Required.empty() && Visible.empty() && Enabled.empty() && Value.empty() && Clear.empty() && Mask.empty();
  }
};

// One option of an item's list.
struct TnOpcaoParam {
  std::string Caption;
  std::string Valor;
};
// "A=1;B=2;" -> {A,1},{B,2}; an entry without "=" is its own value.
std::vector<TnOpcaoParam> LerOpcoes(std::string_view nameValues);

// A parameter of the panel. The value is kept as normalised text: integers in
// decimal, dates "dd/mm/yyyy", months "mm/yyyy", options their values.
class TnpqParamItem {
 public:
  TnpqParamItem() = default;
  explicit TnpqParamItem(const ParamItemDef& def);

  // Description, as declared (read freely; change through the panel).
  std::string Alias;
  std::string Caption;
  std::string Hint;
  std::string Dicionario;
  TnTipoControle CtrlType = ntcAuto;
  std::string CtrlNameValues;
  std::string Consult;
  std::string ConsultFields;
  bool ConsultMultSelect = false;
  std::string Mask;
  bool Requerid = false;
  bool Visible = true;
  bool Enabled = true;
  std::string Value;            // initial text
  std::string CaptionSeparador;
  int Position = 0;
  TnExpressoesParam Expressoes;

  // Kind of value after the dictionary and control kind are applied.
  TnTipoValor Tipo() const { return tipo_; }
  const std::vector<TnOpcaoParam>& Opcoes() const { return opcoes_; }
  TnpqDovodOroza* Painel() const { return painel_; }

  // --- reading ---------------------------------------------------------------
  bool IsNull() const;
  // The value as text; "" when empty.
  std::string GetAsString() const;
  // Empty: -1 for an option list, 0 otherwise. Raises EConvertError for a
  // text that is not an integer, EnParam for one an int cannot hold.
  int GetAsInteger() const;
  std::int64_t GetAsInt64() const;
  // Empty: 0 (the empty date).
  TDateTime GetAsDate() const;
  double GetAsFloat() const;
  // "1", "S", "Sim", "True" (any case) are true; a yes/no item is true for "Sim".
  bool GetAsBoolean() const;
  // Null when empty; integers, numbers and dates typed by the item's kind.
  Variant GetAsVariant() const;
  // Display text: an option's caption; " " when empty.
  std::string GetText() const;

  std::string AsString() const { return GetAsString(); }
  int AsInteger() const { return GetAsInteger(); }
  TDateTime AsDate() const { return GetAsDate(); }
  double AsFloat() const { return GetAsFloat(); }
  bool AsBoolean() const { return GetAsBoolean(); }
  Variant AsVariant() const { return GetAsVariant(); }

  // --- writing ---------------------------------------------------------------
  // The text as typed: the empty text clears; a value the item cannot hold
  // raises EnParam naming the item. Fires the panel's change handling.
  void SetValue(std::string_view texto);
  void SetAsString(std::string_view texto) { SetValue(texto); }
  // -1 clears an option list.
  void SetAsInteger(std::int64_t valor);
  // 0 clears.
  void SetAsDate(TDateTime data);
  void SetAsFloat(double valor);
  void SetAsBoolean(bool valor);
  // Null and Empty clear.
  void SetAsVariant(const Variant& valor);
  void Clear();

  // True once code or the host set the value (value expressions then keep it).
  bool Digitado() const { return digitado_; }
  // Last failure of one of the item's expressions ("" when none).
  const std::string& ErroExpressao() const { return erroExpressao_; }

 private:
  friend class TnpqDovodOroza;
  // Checks and normalises a text; raises EnParam. A typed text (the host's,
  // the web's, a screen's) reads numbers and dates as a clerk writes them;
  // a form's initial value or an expression's result as the system does.
  std::string Normalizar(std::string_view texto, bool digitado = true) const;
  void Atribuir(std::string valor, bool digitado);
  void ResolverTipo();
  std::string Rotulo() const { return Caption.empty() ? Alias : Caption; }

  TnpqDovodOroza* painel_ = nullptr;
  TnTipoValor tipo_ = TnTipoValor::Texto;
  TnTipoValor tipoDeclarado_ = TnTipoValor::Auto;
  std::vector<TnOpcaoParam> opcoes_;
  int tipoInclusao_ = 1;
  int largura_ = 0;  // characters of an integer item (0: any that fits)
  std::string valor_;
  bool digitado_ = false;
  std::string erroExpressao_;
};

// The edit control of an item (what EdFindFieldControl gives).
class TnFraControle {
 public:
  explicit TnFraControle(TnpqParamItem& item) : item_(&item) {}

  TnpqParamItem& Item() const { return *item_; }
  const std::string& Alias() const { return item_->Alias; }

  std::string GetAsString() const { return item_->GetAsString(); }
  int GetAsInteger() const { return item_->GetAsInteger(); }
  // Null when nothing was typed.
  Variant GetAsDate() const;
  double GetAsFloat() const { return item_->GetAsFloat(); }
  bool GetAsBoolean() const { return item_->GetAsBoolean(); }
  // Empty when nothing was typed.
  Variant GetAsVariant() const;
  std::string GetText() const { return item_->GetText(); }

  void SetAsString(std::string_view v) { item_->SetValue(v); }
  void SetAsInteger(std::int64_t v) { item_->SetAsInteger(v); }
  void SetAsDate(TDateTime v) { item_->SetAsDate(v); }
  void SetAsBoolean(bool v) { item_->SetAsBoolean(v); }
  void SetAsVariant(const Variant& v) { item_->SetAsVariant(v); }
  void Clear() { item_->Clear(); }

  bool GetEnabled() const { return item_->Enabled; }
  void SetEnabled(bool v) { item_->Enabled = v; }

  // Look-up filter: receives the condition the look-up applies to its table
  // (alias T_T) and may extend it.
  std::function<void(TnFraControle&, std::string& condicao)> OnFiltroLookup;
  // Look-up selection: the values the look-up reads in place of the run's
  // selection ("CodigoEmpresa" for gCodigoEmpresa), from the panel's current
  // values, so that it lists the rows the screen works on.
  std::function<void(TnFraControle&, std::vector<std::pair<std::string, std::string>>& selecao)>
      OnSelecaoLookup;

 private:
  TnpqParamItem* item_;
};

}  // namespace pl
