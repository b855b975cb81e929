#include "platform/screens/Variantes.h"

#include <map>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/RelatorioPdf.h"

namespace pl {

int TnAbasTela::CriarTab(std::string_view caption) {
  abas_.emplace_back(caption);
  return static_cast<int>(abas_.size()) - 1;
}

// --- grid manager ------------------------------------------------------------------

TnGerenteColunas::Coluna& TnGerenteColunas::GetColuna(std::string_view campo) {
  for (auto& c : colunas_)
    if (SameText(c.Campo, campo)) return c;
  colunas_.push_back(Coluna{Trim(campo)});
  return colunas_.back();
}

void TnGerenteColunas::SetVisivel(std::string_view campos, bool v) {
  for (const std::string& c : StrToStrArray(campos, ";"))
    if (!Trim(c).empty()) GetColuna(c).Visivel = v;
}

void TnGerenteColunas::SetReadOnly(std::string_view campos, bool v) {
  for (const std::string& c : StrToStrArray(campos, ";"))
    if (!Trim(c).empty()) GetColuna(c).ReadOnly = v;
}

void TnGerenteColunas::SetEditavel(std::string_view campos, bool v) {
  for (const std::string& c : StrToStrArray(campos, ";"))
    if (!Trim(c).empty()) GetColuna(c).Editavel = v;
}

void TnGerentecxGrid::First() {
  if (dataSet_ && dataSet_->Active()) dataSet_->First();
}

TnGerentecxGrid& TnGerentecxGrid::CriarDetalheBanded(std::string_view nome, TnClientDataSet* ds, std::string_view,
                                                     std::string_view, std::string_view) {
  detalhes_.emplace_back(std::string(nome), std::make_unique<TnGerentecxGrid>(ds));
  return *detalhes_.back().second;
}

TnGerentecxGrid& TnGerentecxGrid::CriarTabSheetBanded(std::string_view caption, TnClientDataSet* ds) {
  return CriarDetalheBanded(caption, ds);
}

TnGerentecxGrid* TnGerentecxGrid::GetDetalhes(std::string_view nome) {
  for (auto& [n, g] : detalhes_)
    if (SameText(n, nome)) return g.get();
  return nullptr;
}

void TnGerentecxGrid::CriarColunasSomatoriasNoRodapeParaFieldsNumericos(std::string_view campos) {
  for (const std::string& c : StrToStrArray(campos, ";"))
    if (!Trim(c).empty()) somas_.push_back(Trim(c));
}

// --- grid-component screens --------------------------------------------------------------

TnDMDovodOrozacxGrid::TnDMDovodOrozacxGrid() : gerente_(std::make_unique<TnGerentecxGrid>()) {}

TnDMDovodOrozacxGrid::~TnDMDovodOrozacxGrid() = default;

TnGerentecxGrid& TnDMDovodOrozacxGrid::GetGerenteGrid() {
  if (!gerente_->DataSet()) gerente_->SetDataSet(nDatasource);
  return *gerente_;
}

void TnDMDovodOrozacxGrid::Configurar() {
  TnDMDovodOroza::Configurar();
  ConfigurarCxGrid();
}

std::vector<std::string> TnDMDovodOrozacxGrid::GravarSaidas() {
  if (!nDatasource) nDatasource = gerente_->DataSet();
  return TnDMDovodOroza::GravarSaidas();
}

// --- work area -------------------------------------------------------------------------------

TnMenu::Item& TnMenu::Add(std::string_view caption) {
  auto i = std::make_unique<Item>();
  i->Caption = std::string(caption);
  itens_.push_back(std::move(i));
  return *itens_.back();
}

TnMenu::Item& TnMenu::AddItem(Item& grupo, std::string_view caption, std::string_view nomeClasse) {
  auto i = std::make_unique<Item>();
  i->Caption = std::string(caption);
  i->NomeClasse = std::string(nomeClasse);
  grupo.Filhos.push_back(std::move(i));
  return *grupo.Filhos.back();
}

TnMenu::Item& TnMenu::AddSubitem(Item& item, std::string_view caption, std::string_view nomeClasse) {
  return AddItem(item, caption, nomeClasse);
}

namespace {

const TnMenu::Item* ProcurarItem(const std::vector<std::unique_ptr<TnMenu::Item>>& itens, std::string_view caption) {
  for (const auto& i : itens) {
    if (SameText(i->Caption, caption)) return i.get();
    if (const TnMenu::Item* f = ProcurarItem(i->Filhos, caption)) return f;
  }
  return nullptr;
}

void ListarItens(const std::vector<std::unique_ptr<TnMenu::Item>>& itens, ITreeMessager& arvore, TnNoMsg pai) {
  for (const auto& i : itens) {
    std::string texto = i->Caption;
    if (!i->NomeClasse.empty()) texto += " (" + i->NomeClasse + ")";
    TnNoMsg no = arvore.MsgTree(i->NomeClasse.empty() ? ntMsgInformacao : ntMsgSemTipo, texto, pai);
    ListarItens(i->Filhos, arvore, no);
  }
}

}  // namespace

const TnMenu::Item* TnMenu::Procurar(std::string_view caption) const { return ProcurarItem(itens_, caption); }

void TnMenu::Listar(ITreeMessager& arvore) const { ListarItens(itens_, arvore, 0); }

namespace {

std::map<std::string, TnCriarMenuArea, std::less<>>& MenusArea() {
  static std::map<std::string, TnCriarMenuArea, std::less<>> m;
  return m;
}

void TextoItensArea(const std::vector<std::unique_ptr<TnMenu::Item>>& itens, int nivel, std::string& out) {
  for (const auto& i : itens) {
    out += std::string(static_cast<std::size_t>(nivel) * 2, ' ') + i->Caption;
    if (!i->NomeClasse.empty()) {
      out += " (" + i->NomeClasse + ")";
      if (const char* marca = MarcaItemMenu(i->NomeClasse)) out += std::string(" [") + marca + "]";
    }
    out += "\n";
    TextoItensArea(i->Filhos, nivel + 1, out);
  }
}

}  // namespace

const char* MarcaItemMenu(std::string_view classe) {
  if (ClasseRegistrada(classe)) return nullptr;
  // A form printed by name has no class but runs.
  return RelatorioRegistrado(classe) ? kMarcaImpressoPeloNome : kMarcaNaoRegistrada;
}

void RegistrarMenuAreaTrabalho(std::string_view classe, TnCriarMenuArea criar) {
  MenusArea()[UpperCase(classe)] = criar;
}

void RemoverMenuAreaTrabalho(std::string_view classe) { MenusArea().erase(UpperCase(classe)); }

bool MontarMenuAreaTrabalho(std::string_view classe, TnMenu& menu) {
  auto it = MenusArea().find(UpperCase(classe));
  if (it == MenusArea().end()) return false;
  menu.Limpar();
  it->second(menu);
  return true;
}

std::string MenuAreaParaTexto(const TnMenu& menu, int nivel) {
  std::string out;
  TextoItensArea(menu.Itens(), nivel, out);
  return out;
}

void TnDMDovodOrozaAreaTrabalho::Configurar() {
  TnDMDovodOroza::Configurar();
  menu_.Limpar();
  CriarMenu(menu_);
}

void TnDMDovodOrozaAreaTrabalho::Executar() {
  TnDMDovodOroza::Executar();
  menu_.Listar(*GetMsgTreeLista());
  SetMsgTreeExibir(true);
}

TnComponent* TnDMDovodOrozaAreaTrabalho::AbrirItem(std::string_view caption) {
  const TnMenu::Item* i = menu_.Procurar(caption);
  if (!i || i->NomeClasse.empty())
    throw EItemNaoEncontrado("Item \"" + std::string(caption) + "\" não encontrado no menu da área de trabalho.");
  return CriarDM(i->NomeClasse);
}

}  // namespace pl
