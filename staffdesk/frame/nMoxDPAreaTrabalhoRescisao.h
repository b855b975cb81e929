#pragma once
// The work area of employment terminations: simulations, notices, the
// termination calculations, the government exports and the termination
// reports, grouped under headings.
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

class TnMoxDPAreaTrabalhoRescisao : public pl::TnDMDovodOrozaAreaTrabalho {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  void DataModuleCreate() override;
  void CriarMenu(pl::TnMenu& menu) override;
  // Opens an entry's screen or report by its name.
  pl::TnComponent* CarregarDetalhe(const std::string& nome) { return pl::CriarDM(nome); }

  static std::string GetTituloArea() { return "Rescisão"; }
  // Red 220, green 93, blue 52, as a colour value (blue in the high byte).
  static int GetMenuColor() { return 220 | (93 << 8) | (52 << 16); }
  static std::string GetDescricao();
  // The settings "AjudaAreaRescisaoWeb" (web editions) and
  // "AjudaAreaRescisao" (desktop).
  static std::string GetLinkAjuda();
};

// The area's entries, by the edition that runs (cloud, HTTP server program).
void CriarMenuAreaTrabalhoRescisao(pl::TnMenu& menu);

}  // namespace staffdesk
