#include "staffdesk/automated-calculation/nMoxDPWizardCalculoFolha.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ModeFlags.h"
#include "platform/screens/Substitutos.h"

namespace staffdesk {

namespace {

const pl::ParamItemDef kForm[] = {
    {.Alias = "pCodigoConfig",
     .Caption = "Código da Config",
     .Dicionario = "CODIGOCONFIG",
     .CtrlType = pl::ntcLinkEdit,
     .Visible = false},
};

void AcaoWizard(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e, const char* caption) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo";
  a.SetCaption(caption);
  a.MenuIndex = 10;
  a.SetControlaDireito(true);
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoCalculoFolha";
}

}  // namespace

void TnMoxDPWizardCalculoFolha::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                 const pl::TnNotifyEvent& e) {
  AcaoWizard(c, l, e, "Wizard");
}

std::span<const pl::ParamItemDef> TnMoxDPWizardCalculoFolha::FormParams() const { return kForm; }

// One page per section of the configuration, whatever sections it uses.
void TnMoxDPWizardCalculoFolha::CriarListaDM() {
  pl::TnDMDovodOrozaWizard::CriarListaDM();
  AddDM("TnMoxDMCfgCalcAutoInicial", "Configurações Iniciais", false, true);
  AddDM("TnMoxDMCfgCalcAutoCalculo", "Cálculo Folha", true, true);
  AddDM("TnMoxDMCfgCalcAutoGPS", "GPS", true, true);
  AddDM("TnMoxDMCfgCalcAutoGuiasFederais", "DARF", true, true);
  AddDM("TnMoxDMCfgCalcAutoSindical", "Débito Sindical", true, true);
  AddDM("TnMoxDMCfgCalcAutoSEFIP", "SEFIP", true, true);
  AddDM("TnMoxDMCfgCalcAutoGerContabeis", "Gerações Contábeis", true, true);
  AddDM("TnMoxDMCfgCalcAutoHolerite", "Holerite", true, true);
  AddDM("TnMoxDMCfgCalcAutoExportSal", "Exportação de Holerites", true, true);
}

void TnMoxDPWizardExecCalculoFolha::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  AcaoWizard(c, l, e, "Wizard Exec");
}

std::span<const pl::ParamItemDef> TnMoxDPWizardExecCalculoFolha::FormParams() const { return kForm; }

// The run, its results (the step-status rows themselves in the cloud build,
// the step log page elsewhere) and the upload of its documents.
void TnMoxDPWizardExecCalculoFolha::CriarListaDM() {
  pl::TnDMDovodOrozaWizard::CriarListaDM();
  AddDP("TnMoxDPCalculoAutomatizadoFolha", "Execução", true);
  if (pl::EhCloud())
    AddDM("TnMoxDMCalcAutoEtapaEmp", "Resultados", true, true);
  else
    AddDP("TnMoxDPExibeLogCalculoFolha", "Resultados", true);
  AddDP("TnMoxDPEnviarFendoArquivosCalculo", "Enviar para o Fendo", true);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPWizardCalculoFolha);
PL_REGISTER_CLASS(staffdesk::TnMoxDPWizardExecCalculoFolha);
// Substituto: the nine configuration data modules of the configuration wizard, which belong to the suite —
// declared by name; the platform's recorder notes each run.
PL_REGISTER_STANDIN(TnMoxDMCfgCalcAutoInicial);
PL_REGISTER_STANDIN(TnMoxDMCfgCalcAutoCalculo);
PL_REGISTER_STANDIN(TnMoxDMCfgCalcAutoGPS);
PL_REGISTER_STANDIN(TnMoxDMCfgCalcAutoGuiasFederais);
PL_REGISTER_STANDIN(TnMoxDMCfgCalcAutoSindical);
PL_REGISTER_STANDIN(TnMoxDMCfgCalcAutoSEFIP);
PL_REGISTER_STANDIN(TnMoxDMCfgCalcAutoGerContabeis);
PL_REGISTER_STANDIN(TnMoxDMCfgCalcAutoHolerite);
PL_REGISTER_STANDIN(TnMoxDMCfgCalcAutoExportSal);
