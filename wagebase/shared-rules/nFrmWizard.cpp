/*
 * Builds a wizard form whose pages come from a list of items. Add queues the items, MontarPaginas
 * then creates a data module for each and hands its form to InsertInNewPage, which makes the page
 * and embeds it; a caller may also use InsertInNewPage directly, without the queue. Items are
 * shared, so FItens and FListaDestruir can hold the same one.
 */
#include "wagebase/shared-rules/nFrmWizard.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

using namespace pl;

// Sets up the buttons and the route map only; pages come later, from MontarPaginas or
// InsertInNewPage.
TnFrmWizard::TnFrmWizard(void*) {
  Caption = "nFrmWizard";
  using K = TJvWizardButtonKind;
  struct B {
    K kind;
    const char* caption;
    int width;
  };
  for (const B& b : {B{K::bkStart, "Para &o Inicio", 85}, B{K::bkLast, "Para &o Último", 85},
                     B{K::bkBack, "< &Voltar", 75}, B{K::bkNext, "&Avançar >", 75}, B{K::bkFinish, "&Finalizar", 75},
                     B{K::bkCancel, "Cancelar", 75}, B{K::bkHelp, "&Ajuda", 75}}) {
    nJvWizard.Botao(b.kind).Caption = b.caption;
    nJvWizard.Botao(b.kind).Width = b.width;
  }
  nJvWizard.Botao(K::bkCancel).ModalResult = 2;
  nJvWizard.ButtonBarHeight = 42;
  nJvWizard.ShowRouteMap = true;
  nJvWizard.ShowDivider = false;

  JvWizardRouteMapSteps.Width = 145;
  JvWizardRouteMapSteps.Color = clTeal;
  JvWizardRouteMapSteps.Font.Color = clWhite;
  JvWizardRouteMapSteps.PreviousStepText = "Voltar Para";
  JvWizardRouteMapSteps.NextStepText = "Ir Para";
  JvWizardRouteMapSteps.ActiveStepFormat = "Página %0:d de %1:d";
}

// Items are released before the pages and forms go.
TnFrmWizard::~TnFrmWizard() { FListaDestruir.clear(); }

TnItem& TnFrmWizard::Add(std::string_view nomeClasse, std::string_view titulo, std::string_view subTitulo,
                         bool criarDetalhes) {
  // The item lives on the heap behind a shared pointer, so the returned reference stays good when
  // the vector grows.
  FItens.push_back(std::make_shared<TnItem>(nomeClasse, titulo, subTitulo, criarDetalhes));
  return *FItens.back();
}

TJvWizardInteriorPage& TnFrmWizard::CreateNewPage(const std::string& caption, const std::string& titulo,
                                                  const std::string& subTitulo) {
  auto p = std::make_unique<TJvWizardInteriorPage>();
  p->Header.Title.Color = clNone;
  p->Header.Title.Text = titulo;
  p->Header.Title.Anchors = akLeft | akTop | akRight;
  p->Header.Title.Font = TnFonte{.Name = "Tahoma", .Height = -16, .Bold = true};
  p->Header.Subtitle.Color = clNone;
  p->Header.Subtitle.Text = subTitulo;
  p->Header.Subtitle.Anchors = akLeft | akTop | akRight | akBottom;
  p->Header.Subtitle.Font = TnFonte{.Name = "Tahoma", .Height = -11, .Bold = false};
  p->Caption = caption;
  // The page is handed over here, so p must not be used afterwards.
  return nJvWizard.AdicionarPagina(std::move(p));
}

TJvWizardInteriorPage& TnFrmWizard::InsertInNewPage(TnFrm* form, std::shared_ptr<TnItem> item,
                                                    TJvWizardButtonSet habilitados, TJvWizardButtonSet visiveis) {
  // Checked before the page is made, so a null item leaves no empty page behind.
  if (!item) throw Exception("Item da página do assistente não informado.");
  // The item's title serves twice, as page caption and as header title.
  TJvWizardInteriorPage& p = CreateNewPage(item->FTitulo, item->FTitulo, item->FSubTitulo);
  p.EnabledButtons = habilitados;
  p.VisibleButtons = visiveis;
  p.Embutir(form);
  nJvWizard.SelectFirstPage();
  // Moved last, since the title and subtitle above are read through item. This hold keeps alive an
  // item that never went through Add.
  FListaDestruir.push_back(std::move(item));
  return p;
}

TJvWizardInteriorPage& TnFrmWizard::InsertInNewPage(std::shared_ptr<TnItem> item, TJvWizardButtonSet habilitados,
                                                    TJvWizardButtonSet visiveis) {
  return InsertInNewPage(nullptr, std::move(item), habilitados, visiveis);
}

// Call it after the Add calls. Both lists follow the same order, so after a full run an index
// means the same step in GetItens and GetDMItens.
void TnFrmWizard::MontarPaginas() {
  FListDM.clear();
  for (const auto& item : FItens) {
    TnComponent* dm = CriarDMNovo(item->FNomeClasse);
    FListDM.push_back(dm);
    // Only screens have a form to show; other data modules leave the page empty.
    auto* tela = dynamic_cast<TnDMDovodOroza*>(dm);
    InsertInNewPage(tela ? &tela->GetForm() : nullptr, item, {}, {});
  }
}

TnItem& TnFrmWizard::GetItens(int indice) const {
  if (indice < 0 || indice >= ItensCount())
    throw Exception(Format("Índice de item do assistente fora dos limites (%d).", {indice}));
  return *FItens[indice];
}

// Before MontarPaginas runs the count is 0, so any index raises.
TnComponent* TnFrmWizard::GetDMItens(int indice) const {
  if (indice < 0 || indice >= DMItensCount())
    throw Exception(Format("Índice de módulo do assistente fora dos limites (%d).", {indice}));
  return FListDM[indice];
}
