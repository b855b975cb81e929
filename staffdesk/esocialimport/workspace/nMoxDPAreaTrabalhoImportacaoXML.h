#pragma once
// The work area "Importação XML" of the eSocial XML import and its four
// wizards: import execution with the review steps, relation of the staged
// codes, persistence of the staged changes, and the admission import.
#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

class TnMoxDPAreaTrabalhoImportacaoXML : public pl::TnDMDovodOrozaAreaTrabalho {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void CriarMenu(pl::TnMenu& menu) override;

  static std::string GetTituloArea() { return "Importação XML"; }
  static std::string GetDescricao();
  // Red 88, green 82, blue 182 (blue in the high byte).
  static int GetMenuColor() { return 11948632; }
  // The settings "AjudaAreaImportacaoXMLWeb" (web editions) and
  // "AjudaAreaImportacaoXML" (desktop).
  static std::string GetLinkAjuda();
  // Colour of the parameter form ("clBtnFace" once configured).
  std::string CorForm;
};

// The area's entries, by edition and configuration. The further switch of the
// configuration that shows the automated download and import entries is the
// setting "HabilitaAutomatizacaoImportacaoXML".
void CriarMenuAreaTrabalhoImportacaoXML(pl::TnMenu& menu);

class TnMoxDPWizardExecImportXML : public pl::TnDMDovodOrozaWizard {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void CriarListaDM() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
};

class TnMoxDPWizardRelacImportXML : public pl::TnDMDovodOrozaWizard {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void CriarListaDM() override;
};

class TnMoxDPWizardPersistenciaImpXML : public pl::TnDMDovodOrozaWizard {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void CriarListaDM() override;
};

class TnMoxDPWizardExecImporteSocialXMLAdmissao : public pl::TnDMDovodOrozaWizard {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void CriarListaDM() override;
};

}  // namespace staffdesk
