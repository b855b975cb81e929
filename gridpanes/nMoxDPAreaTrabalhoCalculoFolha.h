#pragma once
// The work area "Automatização Cálculo Folha": the configuration and the
// execution of the automated payroll calculation.
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/Variantes.h"

namespace gridpanes {

class TnMoxDPAreaTrabalhoCalculoFolha : public pl::TnDMDovodOrozaAreaTrabalho {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void CriarMenu(pl::TnMenu& menu) override;

  static std::string GetTituloArea() { return "Automatização Cálculo Folha"; }
  // Red 220, green 93, blue 52, as a colour value (blue in the high byte).
  static int GetMenuColor() { return 220 | (93 << 8) | (52 << 16); }
  static std::string GetDescricao();
  // The settings "AjudaAreaCalculoAutomatizadoWeb" (web editions) and
  // "AjudaAreaCalculoAutomatizado" (desktop).
  static std::string GetLinkAjuda();
  // The form's colour after DepoisConfigurar.
  std::string CorForm;
};

// The area's two entries.
void CriarMenuAreaTrabalhoCalculoFolha(pl::TnMenu& menu);

}  // namespace gridpanes
