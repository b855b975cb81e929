#pragma once
// The parameter panel of a screen: its items, their expressions and the
// named objects (datasets, actions) that result forms look up.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screens/ParamItem.h"
#include "platform/screens/expr/FieldExpression.h"

namespace pl {

// Whether items of the data-dictionary type are read against their table
// (companies, establishments, contracts, periods...: ConferirSelecoesCadastradas).
bool DicionarioCadastrado(std::string_view dicionario);

class TnClientDataSet;
class TnGradeTela;

class TnpqDovodOroza : public IFieldExpressionResolver {
 public:
  TnpqDovodOroza();
  ~TnpqDovodOroza() override;
  TnpqDovodOroza(const TnpqDovodOroza&) = delete;
  TnpqDovodOroza& operator=(const TnpqDovodOroza&) = delete;

  // --- items ---------------------------------------------------------------------
  // Adds the items of a form table, in order. Aliases must be unique
  // (ignoring case); a repeated alias raises.
  void Carregar(std::span<const ParamItemDef> form);
  // Adds one item at run time; the panel keeps its own copy.
  TnpqParamItem& AddParam(const ParamItemDef& def);
  TnpqParamItem& AddParam(const TnpqParamItem& item, bool = false);

  // The item of the alias (ignoring case); raises EItemNaoEncontrado.
  TnpqParamItem& Param(std::string_view alias);
  const TnpqParamItem& Param(std::string_view alias) const;
  // The item or nullptr.
  TnpqParamItem* ParamUnCheck(std::string_view alias);
  const TnpqParamItem* ParamUnCheck(std::string_view alias) const;
  bool ParamExists(std::string_view alias) const { return ParamUnCheck(alias) != nullptr; }
  int GetCount() const { return static_cast<int>(itens_.size()); }
  TnpqParamItem& GetParams(int indice);
  void ForEach(const std::function<void(TnpqParamItem&)>& fn);
  std::vector<std::string> Aliases() const;

  // The item's edit control.
  TnFraControle& EdFindFieldControl(std::string_view alias);
  void EdEnabledField(std::string_view alias, bool on);
  bool EdEnabledField(std::string_view alias) const;
  void EdVisibleField(std::string_view alias, bool on);
  void EdRequiredField(std::string_view alias, bool on);
  void EdFocusedField(std::string_view, bool = true) {}
  std::string GetControlValues(std::string_view alias) const;
  void SetControlValues(std::string_view alias, std::string_view texto);
  void SetParamControlValues(std::string_view alias, std::string_view texto) { SetControlValues(alias, texto); }
  // Texts "alias=value" set item by item.
  void AssignParamsValues(const std::vector<std::string>& valores);
  // The typed values are kept by the items already.
  void DisplayParamsSave(const void* = nullptr, bool = true) {}

  // Raised after a value changed (by code or the host), before the
  // expressions are evaluated again. A handler that changes items saves,
  // clears and restores this member around the change.
  std::function<void(TnpqDovodOroza&, TnpqParamItem&)> OnParamChange;
  std::function<void(TnpqDovodOroza&, TnpqParamItem&)> OnParamExit;
  // Raises OnParamExit for the item (what leaving it does).
  void SairDoItem(std::string_view alias);

  // An alias the panel does not know is created as a text item when it is
  // first asked for (the recorder stand-ins use this).
  void SetCriarItensSobDemanda(bool on) { criarSobDemanda_ = on; }

  // --- expressions ---------------------------------------------------------------
  // Evaluates every item's expressions: value and clear first (repeated
  // until no value changes), then visible, enabled, required and mask.
  // With `estrito` the first failure raises EnParam naming the item;
  // otherwise failures are kept in the item (ErroExpressao).
  void AvaliarExpressoes(bool estrito = false);
  TFieldExpressionEngine& Engine() { return *engine_; }
  // Refuses the first visible, enabled and required item that is empty.
  void ValidarObrigatorios() const;
  // The typed selections and single codes (whole-number and text items) of
  // companies, establishments, contracts and periods (the last three within
  // the companies), calculation kinds, reasons and the processing group: one that names nothing
  // registered ("987654", "9..1", "-5", a group without companies) or holds
  // no code (";;") is refused naming the item and what it held; an empty, "0"
  // or hidden item is not read, nor a table without rows. The warnings name
  // the parts of a longer selection that name nothing. With `ler`, only the
  // items it accepts. A screen's run reads them through
  // ConferirSelecoesDaTela (CodigosNaoConferidos.h), its listed items apart.
  std::vector<std::string> ConferirSelecoesCadastradas(
      const std::function<bool(const TnpqParamItem&)>& ler = {}) const;

  // --- look-up -------------------------------------------------------------------
  // Value of `coluna` in the look-up record of the item's current value
  // (Null when none, or when the item has no look-up).
  Variant PegarValorLookup(std::string_view alias, std::string_view coluna) const;

  // --- named objects ---------------------------------------------------------------
  void AddDataSet(std::string_view nome, TnClientDataSet* ds);
  // Raises EItemNaoEncontrado naming the object.
  TnClientDataSet* PegarDataSet(std::string_view nome) const;
  TnClientDataSet* ProcurarDataSet(std::string_view nome) const;
  const std::vector<std::pair<std::string, TnClientDataSet*>>& DataSets() const { return dataSets_; }
  void AddAction(std::string_view nome, std::function<void()> acao);
  // Runs a named action; raises EItemNaoEncontrado.
  void ExecutarAction(std::string_view nome);
  std::vector<std::string> NomesActions() const;
  // Any other object by name (a dictionary of datasets, a list...), held
  // as the pointer the owner keeps alive; a repeated name replaces it.
  void AddObjeto(std::string_view nome, std::any objeto);
  // Raises EItemNaoEncontrado naming the object.
  const std::any& PegarObjeto(std::string_view nome) const;

  // --- grid items ------------------------------------------------------------------
  // Makes the item of `alias` a grid parameter item (a list of dates, of
  // contracts...) whose rows live in `ds`; the host fills it from
  // ALIAS=@FILE. A required grid item is empty while it has no row.
  TnGradeTela& AddGradeItem(std::string_view alias, TnClientDataSet* ds);
  // The grid of a grid item; nullptr for any other item.
  TnGradeTela* GradeDoItem(std::string_view alias) const;
  const std::vector<std::unique_ptr<TnGradeTela>>& GradesItens() const { return gradesItens_; }

  // IFieldExpressionResolver
  bool ValorDoItem(std::string_view alias, Variant& valor) override;

 private:
  friend class TnpqParamItem;
  TnpqParamItem& Inserir(TnpqParamItem item);
  void ValorAlterado(TnpqParamItem& item);
  void ValorRestaurado();
  bool AvaliarValores(bool estrito);
  void AvaliarEstados(bool estrito);

  std::vector<std::unique_ptr<TnpqParamItem>> itens_;
  std::map<std::string, TnpqParamItem*> porAlias_;  // upper-case alias
  std::map<std::string, std::unique_ptr<TnFraControle>> controles_;
  std::unique_ptr<TFieldExpressionEngine> engine_;
  std::vector<std::pair<std::string, TnClientDataSet*>> dataSets_;
  std::vector<std::pair<std::string, std::function<void()>>> acoes_;
  std::vector<std::pair<std::string, std::any>> objetos_;
  std::vector<std::unique_ptr<TnGradeTela>> gradesItens_;
  bool avaliando_ = false;
  bool criarSobDemanda_ = false;
};

}  // namespace pl
