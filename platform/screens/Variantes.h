#pragma once
// Variants of the parameter screen: grid, pages, grid-component grid and
// pages, and the work area. Without a window a grid screen's rows are
// written to the output folder after the run (GravarSaidas).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screens/DM.h"

namespace pl {

// Parameter screen with a data grid over nDatasource.
class TnDMDovodOrozaGrid : public TnDMDovodOroza {
 public:
  bool DBGridReadOnly = true;
  bool DBGridOrdenar = true;
  bool DBGridConfirmaExclusao = true;
  bool Pesquisa = false;
  bool AutoSizeScrollParam = false;
  void SetDBGridReadOnly(bool v) { DBGridReadOnly = v; }
  void SetDBGridOrdenar(bool v) { DBGridOrdenar = v; }
  void SetDBGridConfirmaExclusao(bool v) { DBGridConfirmaExclusao = v; }
  void SetPesquisa(bool v) { Pesquisa = v; }
  void SetAutoSizeScrollParam(bool v) { AutoSizeScrollParam = v; }
  virtual void nDBGridKeyDown(void* grid, int& key, int shift) {}

 protected:
  bool TemGrade() const override { return true; }
};

class TnDMDovodOrozaEhGrid : public TnDMDovodOrozaGrid {};

// Pages of a screen (CriarTab) with save and cancel actions and the
// pending-changes flag.
class TnAbasTela {
 public:
  int CriarTab(std::string_view caption);
  const std::vector<std::string>& Abas() const { return abas_; }
  void SetActionGravar(bool v) { actionGravar_ = v; }
  void SetActionCancelar(bool v) { actionCancelar_ = v; }
  bool GetActionGravar() const { return actionGravar_; }
  bool GetActionCancelar() const { return actionCancelar_; }
  void SetTemAlteracao(bool v) { temAlteracao_ = v; }
  bool GetTemAlteracao() const { return temAlteracao_; }
  // Aliases kept shown above the pages.
  void SetMostrarParams(std::string_view aliases) { mostrarParams_ = std::string(aliases); }
  const std::string& GetMostrarParams() const { return mostrarParams_; }

 private:
  std::vector<std::string> abas_;
  bool actionGravar_ = false;
  bool actionCancelar_ = false;
  bool temAlteracao_ = false;
  std::string mostrarParams_;
};

class TnDMDovodOrozaTab : public TnDMDovodOrozaGrid, public TnAbasTela {
 public:
  // The save action; overrides call it first (it clears the pending flag).
  virtual void actGravarExecute(void* sender = nullptr) { SetTemAlteracao(false); }
  virtual void actCancelarExecute(void* sender = nullptr) { SetTemAlteracao(false); }
};

// Columns of a grid manager, by field name.
class TnGerenteColunas {
 public:
  struct Coluna {
    std::string Campo;
    bool Visivel = true;
    bool VisivelCustomizacao = true;
    bool ReadOnly = false;
    bool Editavel = true;
  };
  Coluna& GetColuna(std::string_view campo);
  // "A;B" lists of fields.
  void SetVisivel(std::string_view campos, bool v);
  void SetReadOnly(std::string_view campos, bool v);
  void SetEditavel(std::string_view campos, bool v);
  const std::vector<Coluna>& Colunas() const { return colunas_; }

 private:
  std::vector<Coluna> colunas_;
};

// The grid manager of the grid component: switches kept, nothing drawn.
class TnGerentecxGrid {
 public:
  explicit TnGerentecxGrid(TnClientDataSet* ds = nullptr) : dataSet_(ds) {}
  TnClientDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TnClientDataSet* ds) { dataSet_ = ds; }
  TnGerenteColunas& Colunas() { return colunas_; }

  bool GridAutoInsert = false;
  bool GridReadOnly = true;
  bool PodeSelecionarCelula = true;
  bool GravarCfgGrid = false;
  void SetGridAutoInsert(bool v) { GridAutoInsert = v; }
  void SetGridReadOnly(bool v) { GridReadOnly = v; }
  void SetPodeSelecionarCelula(bool v) { PodeSelecionarCelula = v; }
  void SetGravarCfgGrid(bool v) { GravarCfgGrid = v; }
  void ExibirNavigator(bool = true) {}
  void SetUsuarioPodeExibirNavigator(bool) {}
  void StoreAsDefaultConfig() {}
  void RestoreFormIniFile() {}
  void AutoAjustarCelula() {}
  void MostrarOcultarBarraDePesquisa(bool = true) {}
  void MostrarOcultarAgrupamento(bool = true) {}
  void ExpandirTodos() {}
  void First();
  void SetFocus() {}
  template <class F>
  void SetDoOnGetContentStyle(F&&) {}
  // Detail levels and pages: each a manager of its own dataset, owned here.
  TnGerentecxGrid& CriarDetalheBanded(std::string_view nome, TnClientDataSet* ds, std::string_view = {},
                                      std::string_view = {}, std::string_view = {});
  TnGerentecxGrid& CriarTabSheetBanded(std::string_view caption, TnClientDataSet* ds);
  TnGerentecxGrid* GetDetalhes(std::string_view nome);
  // Fields whose sums the footer shows ("A;B").
  void CriarColunasSomatoriasNoRodapeParaFieldsNumericos(std::string_view campos);
  const std::vector<std::string>& ColunasSomatorias() const { return somas_; }

 private:
  TnClientDataSet* dataSet_;
  TnGerenteColunas colunas_;
  std::vector<std::pair<std::string, std::unique_ptr<TnGerentecxGrid>>> detalhes_;
  std::vector<std::string> somas_;
};

class TnDMDovodOrozacxGrid : public TnDMDovodOroza {
 public:
  TnDMDovodOrozacxGrid();
  ~TnDMDovodOrozacxGrid() override;
  TnGerentecxGrid& GetGerenteGrid();
  virtual void ConfigurarCxGrid() {}
  void SetActionGravar(bool v) { actionGravar_ = v; }
  void SetActionCancelar(bool v) { actionCancelar_ = v; }
  void SetTemAlteracao(bool v) { temAlteracao_ = v; }
  bool GetTemAlteracao() const { return temAlteracao_; }
  TnToolButton* GetToolBtnSalvar() { return GetForm().Botao("btnSalvar"); }
  std::vector<std::string> GravarSaidas() override;

 protected:
  void Configurar() override;
  bool TemGrade() const override { return true; }

 private:
  std::unique_ptr<TnGerentecxGrid> gerente_;
  bool actionGravar_ = false;
  bool actionCancelar_ = false;
  bool temAlteracao_ = false;
};

class TnDMDovodOrozacxTab : public TnDMDovodOrozacxGrid {
 public:
  int CriarTab(std::string_view caption) { return abas_.CriarTab(caption); }
  TnAbasTela& Abas() { return abas_; }
  virtual void actGravarExecute(void* sender = nullptr) { SetTemAlteracao(false); }
  virtual void actCancelarExecute(void* sender = nullptr) { SetTemAlteracao(false); }

 private:
  TnAbasTela abas_;
};

// --- work area ---------------------------------------------------------------------

// Menu of a work area: groups, entries that open a class by name, and
// entries nested under entries.
class TnMenu {
 public:
  struct Item {
    std::string Caption;
    std::string NomeClasse;  // "" for a group
    std::vector<std::unique_ptr<Item>> Filhos;
  };
  // A group at the top.
  Item& Add(std::string_view caption);
  // An entry of a group.
  Item& AddItem(Item& grupo, std::string_view caption, std::string_view nomeClasse);
  // An entry under an entry.
  Item& AddSubitem(Item& item, std::string_view caption, std::string_view nomeClasse);
  const std::vector<std::unique_ptr<Item>>& Itens() const { return itens_; }
  // The entry of that caption (ignoring case), anywhere; nullptr when none.
  const Item* Procurar(std::string_view caption) const;
  void Limpar() { itens_.clear(); }
  // Lines into a tree: groups as titles, entries with their class.
  void Listar(ITreeMessager& arvore) const;

 private:
  std::vector<std::unique_ptr<Item>> itens_;
};

// Work-area menus by class name, so the host lists an area's entries
// without opening it; the unit of an area registers its builder at load and
// removes it at unload.
using TnCriarMenuArea = void (*)(TnMenu& menu);
void RegistrarMenuAreaTrabalho(std::string_view classe, TnCriarMenuArea criar);
void RemoverMenuAreaTrabalho(std::string_view classe);
// Fills the menu of the class's area; false when the class has none.
bool MontarMenuAreaTrabalho(std::string_view classe, TnMenu& menu);
// The mark of an entry's class in the menu: none for a registered class,
// kMarcaImpressoPeloNome for a form printed by name (no class, but it
// prints), kMarcaNaoRegistrada for a class that does not exist.
inline constexpr const char* kMarcaNaoRegistrada = "não registrada";
inline constexpr const char* kMarcaImpressoPeloNome = "relatório impresso pelo nome";
const char* MarcaItemMenu(std::string_view classe);
// Indented lines of the entries ("Caption (Classe)"), each followed by its
// mark in brackets when it has one.
std::string MenuAreaParaTexto(const TnMenu& menu, int nivel);

class TnDMDovodOrozaAreaTrabalho : public TnDMDovodOroza {
 public:
  TnMenu& GetMenu() { return menu_; }
  // Fills the menu; overrides call the inherited one first.
  virtual void CriarMenu(TnMenu& menu) {}
  // Lists the menu in the notice tree.
  void Executar() override;
  // Opens an entry's class by name (CriarDM) and returns it.
  TnComponent* AbrirItem(std::string_view caption);

 protected:
  void Configurar() override;

 private:
  TnMenu menu_;
};

}  // namespace pl
