#pragma once
// The step-by-step wizard control without a window: interior pages with a
// header title and subtitle, per-page enabled and visible button sets, the
// active page, the navigation buttons and the route map of steps. Screens
// drive it through the same calls a user's clicks would make.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screens/DM.h"

namespace pl {

// Kinds of the wizard's buttons.
enum class TJvWizardButtonKind : int { bkStart = 0, bkLast, bkBack, bkNext, bkFinish, bkCancel, bkHelp };

// A set of button kinds.
class TJvWizardButtonSet {
 public:
  TJvWizardButtonSet() = default;
  TJvWizardButtonSet(std::initializer_list<TJvWizardButtonKind> kinds) {
    for (auto k : kinds) Incluir(k);
  }
  bool Contem(TJvWizardButtonKind k) const { return (bits_ >> static_cast<int>(k)) & 1u; }
  void Incluir(TJvWizardButtonKind k) { bits_ |= 1u << static_cast<int>(k); }
  void Excluir(TJvWizardButtonKind k) { bits_ &= ~(1u << static_cast<int>(k)); }
  bool Vazio() const { return bits_ == 0; }
  bool operator==(const TJvWizardButtonSet&) const = default;

 private:
  std::uint8_t bits_ = 0;
};

// Colour and font of the header texts.
constexpr int clNone = 0x1FFFFFFF;
constexpr int clWindowText = static_cast<int>(0xFF000008);
constexpr int clBtnFace = static_cast<int>(0xFF00000F);
constexpr int clTeal = 0x808000;
constexpr int clWhite = 0xFFFFFF;
constexpr int DEFAULT_CHARSET = 1;

struct TnFonte {
  std::string Name = "Tahoma";
  int Height = -11;
  bool Bold = false;
  int Color = clWindowText;
  int Charset = DEFAULT_CHARSET;
};

// Anchors of a header text.
enum TnAncora : std::uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

struct TJvWizardPageObject {
  int Color = clNone;
  std::string Text;
  std::uint8_t Anchors = akLeft | akTop;
  TnFonte Font;
};

struct TJvWizardPageHeader {
  TJvWizardPageObject Title;
  TJvWizardPageObject Subtitle;
};

class TnJvWizard;

// An interior page. A form shown in it is embedded: no border, aligned to the
// whole page, visible.
class TJvWizardInteriorPage {
 public:
  std::string Caption;
  TJvWizardPageHeader Header;
  TJvWizardButtonSet EnabledButtons;
  TJvWizardButtonSet VisibleButtons;
  bool Enabled = true;

  TnJvWizard* Wizard() const { return wizard_; }
  // Index among the wizard's pages (-1 when not attached).
  int PageIndex() const;

  // The form shown in the page (not owned), nullptr when none.
  TnFrm* Form() const { return form_; }
  void Embutir(TnFrm* form) { form_ = form; }

 private:
  friend class TnJvWizard;
  TnJvWizard* wizard_ = nullptr;
  TnFrm* form_ = nullptr;
};

// A navigation button of the wizard.
struct TJvWizardButton {
  std::string Caption;
  int Width = 75;
  int ModalResult = 0;
};

class TJvWizardRouteMapSteps;

// The wizard control; owns its pages.
class TnJvWizard {
 public:
  TnJvWizard();
  ~TnJvWizard();
  TnJvWizard(const TnJvWizard&) = delete;
  TnJvWizard& operator=(const TnJvWizard&) = delete;

  int Width = 462;
  int Height = 345;
  int ButtonBarHeight = 42;
  bool ShowRouteMap = true;
  // The divider line under the header, shown by default.
  bool ShowDivider = true;

  TJvWizardButton& Botao(TJvWizardButtonKind k) { return botoes_[static_cast<int>(k)]; }
  const TJvWizardButton& Botao(TJvWizardButtonKind k) const { return botoes_[static_cast<int>(k)]; }

  // Attaches a page (the wizard owns it from now on) and returns it.
  TJvWizardInteriorPage& AdicionarPagina(std::unique_ptr<TJvWizardInteriorPage> pagina);
  int PageCount() const { return static_cast<int>(paginas_.size()); }
  TJvWizardInteriorPage& Pagina(int indice) const;

  // -1 when there is no page.
  int ActivePageIndex() const { return ativa_; }
  TJvWizardInteriorPage* ActivePage() const { return ativa_ < 0 ? nullptr : paginas_[ativa_].get(); }
  // Selecting moves only to enabled pages; false when there is nowhere to go.
  bool SelectFirstPage();
  bool SelectLastPage();
  bool SelectNextPage();
  bool SelectPriorPage();
  bool SetActivePage(int indice);

  // A click on a button of the active page; nothing (false) when the button
  // is hidden or disabled there. Finish, cancel and help run their handlers;
  // cancel also sets ModalResult.
  bool ClicarBotao(TJvWizardButtonKind k);
  int ModalResult = 0;

  std::function<void(TnJvWizard&)> OnActivePageChanged;
  std::function<void(TnJvWizard&)> OnFinishButtonClick;
  std::function<void(TnJvWizard&)> OnCancelButtonClick;
  std::function<void(TnJvWizard&)> OnHelpButtonClick;

  // The route map attached to the wizard (not owned), nullptr when none.
  TJvWizardRouteMapSteps* RouteMap = nullptr;

 private:
  int Proxima(int de, int passo) const;

  std::vector<std::unique_ptr<TJvWizardInteriorPage>> paginas_;
  TJvWizardButton botoes_[7];
  int ativa_ = -1;
};

// The route map listing the steps beside the pages.
class TJvWizardRouteMapSteps {
 public:
  explicit TJvWizardRouteMapSteps(TnJvWizard& wizard) : wizard_(wizard) { wizard.RouteMap = this; }
  ~TJvWizardRouteMapSteps() {
    if (wizard_.RouteMap == this) wizard_.RouteMap = nullptr;
  }

  int Width = 145;
  int Color = clTeal;
  TnFonte Font;
  std::string PreviousStepText;
  std::string NextStepText;
  std::string ActiveStepFormat;  // "%0:d" page number, "%1:d" page count

  // The active step's text ("" without an active page).
  std::string TextoPassoAtivo() const;
  // "<PreviousStepText> <caption of the prior page>", "" on the first page.
  std::string TextoPassoAnterior() const;
  // "<NextStepText> <caption of the next page>", "" on the last page.
  std::string TextoProximoPasso() const;

 private:
  TnJvWizard& wizard_;
};

}  // namespace pl
