#pragma once
// Substituto: the collective agreement's work area and its calculation wizard, of the suite — the area lists
// the registered screens whose menu action names it, by the last level of their category; the wizard runs the
// agreement's parameters page, then the draft calculation check, which takes the chosen agreement from the
// wizard's values.
#include <span>

#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

class TnMoxDPAreaTrabalhoDissidio : public pl::TnDMDovodOrozaAreaTrabalho {
 public:
  void CriarMenu(pl::TnMenu& menu) override;
};

// The area's menu: a group per last category level ("01 Cadastro do
// Dissídio", "02 Cálculo do Dissídio"), entries in menu order.
void CriarMenuAreaTrabalhoDissidio(pl::TnMenu& menu);

class TnMoxDPWizardDissidioCalculo : public pl::TnDMDovodOrozaWizard {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void CriarListaDM() override;
};

}  // namespace staffdesk
