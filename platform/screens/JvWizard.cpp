/*
 * Moves a wizard between its pages and answers clicks on its buttons. A click is checked against
 * the active page's two button sets and then becomes a Select call. Each Select call finds a
 * candidate with Proxima and passes it to SetActivePage, the one place that changes ativa_ and
 * fires OnActivePageChanged. When Proxima finds nothing its -1 is refused there, so the Select
 * methods do not test for it.
 */
#include "platform/screens/JvWizard.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace pl {

int TJvWizardInteriorPage::PageIndex() const {
  if (!wizard_) return -1;
  for (int i = 0; i < wizard_->PageCount(); ++i)
    if (&wizard_->Pagina(i) == this) return i;
  return -1;
}

TnJvWizard::TnJvWizard() = default;
TnJvWizard::~TnJvWizard() = default;

TJvWizardInteriorPage& TnJvWizard::AdicionarPagina(std::unique_ptr<TJvWizardInteriorPage> pagina) {
  if (!pagina) throw Exception("Página do assistente não informada.");
  pagina->wizard_ = this;
  paginas_.push_back(std::move(pagina));
  return *paginas_.back();
}

TJvWizardInteriorPage& TnJvWizard::Pagina(int indice) const {
  if (indice < 0 || indice >= PageCount())
    throw Exception(Format("Índice de página do assistente fora dos limites (%d).", {indice}));
  return *paginas_[indice];
}

// Tests the page at de itself before stepping. With page 1 of three disabled, Proxima(1, 1) gives
// 2; a start past either end gives -1.
int TnJvWizard::Proxima(int de, int passo) const {
  for (int i = de; i >= 0 && i < PageCount(); i += passo)
    if (paginas_[i]->Enabled) return i;
  return -1;
}

bool TnJvWizard::SetActivePage(int indice) {
  if (indice < 0 || indice >= PageCount() || !paginas_[indice]->Enabled) return false;
  // Succeeds without firing the event, so a handler that selects the current page again does not
  // recurse.
  if (indice == ativa_) return true;
  // Set before the handler runs, so that ActivePage() there already gives the new page.
  ativa_ = indice;
  if (OnActivePageChanged) OnActivePageChanged(*this);
  return true;
}

bool TnJvWizard::SelectFirstPage() { return SetActivePage(Proxima(0, 1)); }
bool TnJvWizard::SelectLastPage() { return SetActivePage(Proxima(PageCount() - 1, -1)); }
// Adding pages activates none: this stays false until a first page has been selected.
bool TnJvWizard::SelectNextPage() { return ativa_ >= 0 && SetActivePage(Proxima(ativa_ + 1, 1)); }
bool TnJvWizard::SelectPriorPage() { return ativa_ > 0 && SetActivePage(Proxima(ativa_ - 1, -1)); }

bool TnJvWizard::ClicarBotao(TJvWizardButtonKind k) {
  TJvWizardInteriorPage* p = ActivePage();
  if (!p || !p->VisibleButtons.Contem(k) || !p->EnabledButtons.Contem(k)) return false;
  switch (k) {
    case TJvWizardButtonKind::bkStart: return SelectFirstPage();
    case TJvWizardButtonKind::bkLast: return SelectLastPage();
    case TJvWizardButtonKind::bkBack: return SelectPriorPage();
    case TJvWizardButtonKind::bkNext: return SelectNextPage();
    case TJvWizardButtonKind::bkFinish:
      if (OnFinishButtonClick) OnFinishButtonClick(*this);
      return true;
    case TJvWizardButtonKind::bkCancel:
      // Set before the handler, which can therefore read or replace it.
      ModalResult = Botao(k).ModalResult;
      if (OnCancelButtonClick) OnCancelButtonClick(*this);
      return true;
    case TJvWizardButtonKind::bkHelp:
      if (OnHelpButtonClick) OnHelpButtonClick(*this);
      return true;
  }
  return false;
}

std::string TJvWizardRouteMapSteps::TextoPassoAtivo() const {
  int i = wizard_.ActivePageIndex();
  if (i < 0) return {};
  return Format(ActiveStepFormat, {i + 1, wizard_.PageCount()});
}

std::string TJvWizardRouteMapSteps::TextoPassoAnterior() const {
  int i = wizard_.ActivePageIndex();
  if (i <= 0) return {};
  return PreviousStepText + " " + wizard_.Pagina(i - 1).Caption;
}

std::string TJvWizardRouteMapSteps::TextoProximoPasso() const {
  int i = wizard_.ActivePageIndex();
  if (i < 0 || i + 1 >= wizard_.PageCount()) return {};
  return NextStepText + " " + wizard_.Pagina(i + 1).Caption;
}

}  // namespace pl
