/*
 * Defines two single-page wizards of the XML import area, one to consult staged payments and one
 * to revert persisted remunerations. Both share the form parameters and the menu settings of
 * AcaoWizard, and differ in caption and in the page that CriarListaDM adds.
 */
#include "staffdesk/esocialimport/persistence/nMoxDPWizardsConsultaReversaoImpXML.h"

namespace staffdesk {

namespace {

// Returned as a span by both FormParams, which is valid because the array has static storage. The
// one parameter is not shown to the user.
const pl::ParamItemDef kFormWizard[] = {
    {.Alias = "pCodigoConfig",
     .Caption = "Código da Config",
     .Dicionario = "CODIGOCONFIG",
     .CtrlType = pl::ntcLinkEdit,
     .Visible = false},
};

void AcaoWizard(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e,
                const char* caption) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho\\07 Importação XML eSocial";
  a.SetCaption(caption);
  a.MenuIndex = 10;
  a.SetControlaDireito(true);
}

}  // namespace

void TnMoxDPWizardConsultaImportXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                      const pl::TnNotifyEvent& e) {
  AcaoWizard(c, l, e, "Consultar XML Importado");
}
std::span<const pl::ParamItemDef> TnMoxDPWizardConsultaImportXML::FormParams() const { return kFormWizard; }

void TnMoxDPWizardConsultaImportXML::CriarListaDM() {
  pl::TnDMDovodOrozaWizard::CriarListaDM();
  AddDM("TnMoxDMImpXMLPagamentos", "Pagamentos", false, true);
}

void TnMoxDPWizardReverterPersistenciaImportXML::GerarPrincAction(const pl::TnClassInfo& c,
                                                                  pl::TnActionList& l,
                                                                  const pl::TnNotifyEvent& e) {
  // The caption is the one the clerks know, spelled so.
  AcaoWizard(c, l, e, "Reservão Importação XML");
}
std::span<const pl::ParamItemDef> TnMoxDPWizardReverterPersistenciaImportXML::FormParams() const {
  return kFormWizard;
}

// The page class is given by name as text, which the compiler cannot check: renaming that class
// means changing this string too.
void TnMoxDPWizardReverterPersistenciaImportXML::CriarListaDM() {
  pl::TnDMDovodOrozaWizard::CriarListaDM();
  AddDP("TnMoxDPReverterPersistenciaRemuneracaoImpXML", "Remuneração", false);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPWizardConsultaImportXML);
PL_REGISTER_CLASS(staffdesk::TnMoxDPWizardReverterPersistenciaImportXML);
