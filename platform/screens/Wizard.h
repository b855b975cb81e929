#pragma once
// Wizards: a list of pages (parameter screens or data modules) run in order,
// sharing their values through the wizard control.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {

class IWizardItem;

// The values the pages of a wizard share, by name (ignoring case).
class IWizardControl {
 public:
  virtual ~IWizardControl() = default;
  virtual Variant GetValor(std::string_view nome) const = 0;  // Empty when absent
  virtual void SetValor(std::string_view nome, const Variant& valor) = 0;
  virtual bool ExisteValor(std::string_view nome) const = 0;
  virtual std::vector<std::string> NomesValores() const = 0;
  virtual void RemoverValor(std::string_view nome) = 0;
  // A page's handler of the step to the next page (an empty one removes it);
  // a control that offers no such step ignores it.
  virtual void RegistrarProximoItem(IWizardItem* pagina, std::function<void()> handler) {}
  // The same step under the name the adjustment pages use.
  void RegistrarCallback(IWizardItem* pagina, std::function<void()> callback) {
    RegistrarProximoItem(pagina, std::move(callback));
  }
};

// A page of a wizard.
class IWizardItem {
 public:
  virtual ~IWizardItem() = default;
  virtual void SetControl(IWizardControl* controle) = 0;
  // The page becomes current.
  virtual void Show() = 0;
  // The page is left; an EAbort keeps it (without a window: the wizard stops).
  virtual void Hide() = 0;
};

class TnWizardControl : public IWizardControl {
 public:
  Variant GetValor(std::string_view nome) const override;
  void SetValor(std::string_view nome, const Variant& valor) override;
  bool ExisteValor(std::string_view nome) const override;
  std::vector<std::string> NomesValores() const override;
  void RemoverValor(std::string_view nome) override;
  void RegistrarProximoItem(IWizardItem* pagina, std::function<void()> handler) override;
  // The user moves on from the page: its registered handler runs.
  void AvancarDe(IWizardItem* pagina);
  void Limpar() { valores_.clear(); }
  // Runs the page's handler; false when it registered none.
  bool ExecutarCallback(IWizardItem* pagina);

 private:
  std::map<std::string, std::pair<std::string, Variant>> valores_;  // upper-case name -> (name, value)
  std::map<IWizardItem*, std::function<void()>> proximos_;
};

// Copies values between a page's panel and the wizard control, by alias.
class TnCopiarParamsWizard {
 public:
  // Panel items into the control (empty items as Null).
  static void Copiar(const TnpqDovodOroza& painel, IWizardControl& controle);
  // Control values into the panel items of the same alias; with
  // `somenteVazios` items that already hold a value keep it.
  static void Copiar(const IWizardControl& controle, TnpqDovodOroza& painel, bool somenteVazios = false);
};

class TnDMDovodOrozaWizard : public TnDMDovodOroza, public TnWizardControl {
 public:
  struct Pagina {
    std::string NomeClasse;
    bool ParametroTela = true;  // AddDP (parameter screen) or AddDM (data module)
    std::string Titulo;
    bool Flag1 = true;  // the page's flag (AddDP) or the first of two (AddDM)
    bool Flag2 = true;
  };

  // Fills the page list; screens override it with their AddDP/AddDM calls.
  virtual void CriarListaDM() {}
  void AddDP(std::string_view nomeClasse) { AddDP(nomeClasse, {}, true); }
  void AddDM(std::string_view nomeClasse) { AddDM(nomeClasse, {}, true, true); }
  void AddDP(std::string_view nomeClasse, std::string_view titulo, bool flag) {
    paginas_.push_back({std::string(nomeClasse), true, std::string(titulo), flag, true});
  }
  void AddDM(std::string_view nomeClasse, std::string_view titulo, bool flag1, bool flag2) {
    paginas_.push_back({std::string(nomeClasse), false, std::string(titulo), flag1, flag2});
  }
  const std::vector<Pagina>& Paginas() const { return paginas_; }
  // The wizard's title; empty leaves the one the host shows.
  virtual std::string GetTituloWizard() const { return {}; }

  // The inherited step, then every page in order: created by name, given the
  // control and this screen's tree, shown, filled from the control, run,
  // copied back, hidden and freed.
  void Executar() override;
  // Every page run was a stand-in's recorder.
  bool SoRegistradaPorSubstitutos() const override { return paginasRodadas_ > 0 && paginasRegistradas_ == paginasRodadas_; }
  // Called for each page after it ran.
  virtual void DepoisExecutarPagina(TnComponent& pagina) {}

 protected:
  void Configurar() override;

 private:
  std::vector<Pagina> paginas_;
  int paginasRodadas_ = 0;
  int paginasRegistradas_ = 0;
};

}  // namespace pl
