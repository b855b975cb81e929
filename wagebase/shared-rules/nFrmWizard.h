#pragma once
// A reusable step-by-step form: one wizard page per item, each with a bold
// title and a subtitle, the route map of steps on the left and the
// navigation buttons. A page embeds the form of a registered data module,
// a form the caller supplies, or stays empty for the caller to fill.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screens/DM.h"
#include "platform/screens/JvWizard.h"

// Objects the wizard keeps alive until it is destroyed.
class IDestruivel {
 public:
  virtual ~IDestruivel() = default;
};

// Description of one page.
class TnItem : public IDestruivel {
 public:
  TnItem(std::string_view nomeClasse, std::string_view titulo, std::string_view subTitulo, bool criarDetalhes = true)
      : FNomeClasse(nomeClasse), FTitulo(titulo), FSubTitulo(subTitulo), FCriarDetalhes(criarDetalhes) {}

  std::string FNomeClasse;  // registered data module whose form the page shows ("" when none)
  std::string FTitulo;
  std::string FSubTitulo;
  bool FCriarDetalhes = true;
};

class TnFrmWizard : public pl::TnFrm {
 public:
  explicit TnFrmWizard(void* owner = nullptr);
  ~TnFrmWizard();
  TnFrmWizard(const TnFrmWizard&) = delete;
  TnFrmWizard& operator=(const TnFrmWizard&) = delete;

  // Form resource.
  int ClientWidth = 462;
  int ClientHeight = 345;
  int Color = pl::clBtnFace;
  pl::TnFonte Font;
  pl::TnJvWizard nJvWizard;
  int nSplitter1Left = 145;
  pl::TJvWizardRouteMapSteps JvWizardRouteMapSteps{nJvWizard};

  // Appends an item to the pages to build.
  TnItem& Add(std::string_view nomeClasse, std::string_view titulo, std::string_view subTitulo,
              bool criarDetalhes = true);
  // One page per item, in order, each embedding the form of the item's data
  // module created anew through the registry; the first page stays active.
  void MontarPaginas();

  // A new page for the item with its button sets, embedding `form` (may be
  // null); the first page of the wizard becomes active again.
  pl::TJvWizardInteriorPage& InsertInNewPage(pl::TnFrm* form, std::shared_ptr<TnItem> item,
                                             pl::TJvWizardButtonSet habilitados, pl::TJvWizardButtonSet visiveis);
  pl::TJvWizardInteriorPage& InsertInNewPage(std::shared_ptr<TnItem> item, pl::TJvWizardButtonSet habilitados,
                                             pl::TJvWizardButtonSet visiveis);

  int ItensCount() const { return static_cast<int>(FItens.size()); }
  TnItem& GetItens(int indice) const;
  // The data module MontarPaginas created for the page of that index (owned
  // by the registry).
  pl::TnComponent* GetDMItens(int indice) const;
  int DMItensCount() const { return static_cast<int>(FListDM.size()); }

 private:
  pl::TJvWizardInteriorPage& CreateNewPage(const std::string& caption, const std::string& titulo,
                                           const std::string& subTitulo);

  std::vector<std::shared_ptr<TnItem>> FItens;
  std::vector<pl::TnComponent*> FListDM;
  std::vector<std::shared_ptr<IDestruivel>> FListaDestruir;
};
