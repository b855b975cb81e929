/*
 * Runs a wizard as a sequence of pages that know nothing of each other and meet only in the shared
 * value map. The wizard's own panel seeds the map; each page is then filled from it, run and
 * copied back, so a later page sees what earlier ones left. Step handlers are kept by page pointer
 * and must be dropped before the page is freed.
 */
#include "platform/screens/Wizard.h"

#include <memory>

#include "platform/core/StrUtils.h"

namespace pl {

Variant TnWizardControl::GetValor(std::string_view nome) const {
  auto it = valores_.find(UpperCase(Trim(nome)));
  return it == valores_.end() ? Variant() : it->second.second;
}

void TnWizardControl::SetValor(std::string_view nome, const Variant& valor) {
  // The upper-case key makes " Ano " and "ANO" one entry; the spelling written last is the one
  // NomesValores returns.
  valores_[UpperCase(Trim(nome))] = {Trim(nome), valor};
}

bool TnWizardControl::ExisteValor(std::string_view nome) const {
  return valores_.count(UpperCase(Trim(nome))) != 0;
}

std::vector<std::string> TnWizardControl::NomesValores() const {
  std::vector<std::string> r;
  for (const auto& [k, v] : valores_) r.push_back(v.first);
  return r;
}

void TnWizardControl::RemoverValor(std::string_view nome) { valores_.erase(UpperCase(Trim(nome))); }

void TnWizardControl::RegistrarProximoItem(IWizardItem* pagina, std::function<void()> handler) {
  if (handler)
    proximos_[pagina] = std::move(handler);
  else
    proximos_.erase(pagina);
}

void TnWizardControl::AvancarDe(IWizardItem* pagina) { ExecutarCallback(pagina); }

bool TnWizardControl::ExecutarCallback(IWizardItem* pagina) {
  auto it = proximos_.find(pagina);
  if (it == proximos_.end()) return false;
  // A copy: the handler may register again.
  const std::function<void()> f = it->second;
  f();
  return true;
}

void TnCopiarParamsWizard::Copiar(const TnpqDovodOroza& painel, IWizardControl& controle) {
  auto& p = const_cast<TnpqDovodOroza&>(painel);
  p.ForEach([&](TnpqParamItem& item) { controle.SetValor(item.Alias, item.GetAsVariant()); });
}

void TnCopiarParamsWizard::Copiar(const IWizardControl& controle, TnpqDovodOroza& painel, bool somenteVazios) {
  painel.ForEach([&](TnpqParamItem& item) {
    if (!controle.ExisteValor(item.Alias)) return;
    const Variant v = controle.GetValor(item.Alias);
    // An empty value leaves the page's own default.
    if (v.IsClear()) return;
    // Reached only with a real value in the control; by default it replaces what the item holds.
    if (somenteVazios && !item.IsNull()) return;
    item.SetAsVariant(v);
  });
}

void TnDMDovodOrozaWizard::Configurar() {
  TnDMDovodOroza::Configurar();
  CriarListaDM();
}

namespace {

// Frees a page however the run ends.
class PaginaCriada {
 public:
  explicit PaginaCriada(TnComponent* c) : c_(c) {}
  ~PaginaCriada() { DestruirDMDefinitivo(c_); }
  PaginaCriada(const PaginaCriada&) = delete;
  PaginaCriada& operator=(const PaginaCriada&) = delete;

 private:
  TnComponent* c_;
};

}  // namespace

void TnDMDovodOrozaWizard::Executar() {
  TnDMDovodOroza::Executar();
  // Seeds the shared values from this screen's own panel, after the inherited run may have changed
  // it.
  TnCopiarParamsWizard::Copiar(*npqDovodOroza, static_cast<IWizardControl&>(*this));
  paginasRodadas_ = paginasRegistradas_ = 0;
  for (const Pagina& pagina : paginas_) {
    TnComponent* comp = CriarDMNovo(pagina.NomeClasse);
    // Declared before the handler's guard so that it is destroyed after it: the handler is removed
    // while the page still exists.
    PaginaCriada guarda(comp);
    auto* tela = dynamic_cast<TnDMDovodOroza*>(comp);
    auto* item = dynamic_cast<IWizardItem*>(comp);
    // The page's step handler goes with the page, however its run ends.
    std::unique_ptr<IWizardItem, std::function<void(IWizardItem*)>> esquecer(
        item, [this](IWizardItem* p) { RegistrarProximoItem(p, {}); });
    if (tela) tela->SetMsgTreeLista(GetMsgTreeLista());
    if (item) {
      item->SetControl(this);
      item->Show();
    }
    if (tela) {
      TnCopiarParamsWizard::Copiar(static_cast<const IWizardControl&>(*this), *tela->npqDovodOroza);
      tela->Executar();
      ++paginasRodadas_;
      if (tela->SoRegistradaPorSubstitutos()) ++paginasRegistradas_;
      tela->ConcluirExecucao();
      // Copied back after ConcluirExecucao, so that values this last step changes also reach the
      // next page. The step handler below then finds them in the control.
      TnCopiarParamsWizard::Copiar(*tela->npqDovodOroza, static_cast<IWizardControl&>(*this));
    }
    if (item) {
      AvancarDe(item);
      item->Hide();
    }
    DepoisExecutarPagina(*comp);
  }
}

}  // namespace pl
