#pragma once
// The consultation and revert wizards of the import work area, one page
// each: the staged payments, and the revert of persisted remunerations.
#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

class TnMoxDPWizardConsultaImportXML : public pl::TnDMDovodOrozaWizard {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::string GetTituloWizard() const override { return {}; }
  void CriarListaDM() override;
};

class TnMoxDPWizardReverterPersistenciaImportXML : public pl::TnDMDovodOrozaWizard {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::string GetTituloWizard() const override { return {}; }
  void CriarListaDM() override;
};

}  // namespace staffdesk
