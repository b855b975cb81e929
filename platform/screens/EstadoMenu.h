#pragma once
// The state a module gives to the host's menu after a change of selection:
// actions disabled or hidden (by action name), and items of the host's main
// menu (a category level, by its caption under its parent's caption)
// disabled, hidden or moved. The host shows it in its menu listing.
#include <optional>
#include <string>
#include <string_view>

namespace pl {

void EdEnabledAcao(std::string_view nomeAcao, bool habilitada);
void EdVisibleAcao(std::string_view nomeAcao, bool visivel);
bool AcaoHabilitada(std::string_view nomeAcao);
bool AcaoVisivel(std::string_view nomeAcao);

// The host's menu form. Items are found by caption under the parent's
// caption ("" for the main menu); a level's leading number is not part of
// its caption ("04 Cálculo" is "Cálculo"). Case is ignored.
class TnFrmMenu {
 public:
  void EdEnabledMenu(std::string_view caption, bool habilitado, std::string_view pai);
  void EdVisibleMenu(std::string_view caption, bool visivel, std::string_view pai);
  // A main-menu item's position among its siblings.
  void SetMenuIndex(std::string_view caption, int indice);

  bool MenuHabilitado(std::string_view caption, std::string_view pai) const;
  bool MenuVisivel(std::string_view caption, std::string_view pai) const;
  std::optional<int> MenuIndex(std::string_view caption) const;
};

// The host's main form when it is a menu form; null otherwise (then modules
// leave menu items alone).
TnFrmMenu* FormMenuPrincipal();
void SetFormMenuPrincipal(bool ehMenu);

// The caption of a category level: the level without its leading number.
std::string CaptionNivelMenu(std::string_view nivel);

// Forgets every state given (a new selection starts from all enabled).
void LimparEstadoMenu();

}  // namespace pl
