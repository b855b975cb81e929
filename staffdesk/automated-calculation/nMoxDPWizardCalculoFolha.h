#pragma once
// The two wizards of the automated calculation in the calculation menu: the
// configuration wizard, a page per section of a stored configuration, and
// the execution wizard, which runs a configuration, shows the step results
// and offers the upload of the documents. Each only lists its pages; the
// wizard base runs them.
#include <span>
#include <string>

#include "platform/screens/Wizard.h"

namespace staffdesk {

class TnMoxDPWizardCalculoFolha : public pl::TnDMDovodOrozaWizard {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void CriarListaDM() override;
  std::string GetTituloWizard() const override { return {}; }
};

class TnMoxDPWizardExecCalculoFolha : public pl::TnDMDovodOrozaWizard {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void CriarListaDM() override;
  std::string GetTituloWizard() const override { return {}; }
};

}  // namespace staffdesk
