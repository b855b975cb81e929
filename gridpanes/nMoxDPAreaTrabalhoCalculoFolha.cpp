/*
 * Describes the work area for automated payroll calculation: its action, menu, texts and help
 * link. Overrides that extend the base call it first and then add their own settings. One function
 * fills the menu both for the open work area and for the platform's menu registry, so the two hold
 * the same entries.
 */
#include "gridpanes/nMoxDPAreaTrabalhoCalculoFolha.h"

#include "platform/core/Config.h"
#include "platform/core/ModeFlags.h"

namespace gridpanes {

void CriarMenuAreaTrabalhoCalculoFolha(pl::TnMenu& menu) {
  menu.Add("Configurações").NomeClasse = "TnMoxDPWizardCalculoFolha";
  menu.Add("Execução").NomeClasse = "TnMoxDPWizardExecCalculoFolha";
}

// a refers to the action NovaAction returns, so the settings below change that object directly.
void TnMoxDPAreaTrabalhoCalculoFolha::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                       const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo";
  a.SetCaption("Cálculo Automatizado");
  a.MenuIndex = 22;
  a.MenuSeparador = false;
  a.SetControlaDireito(false);
  a.CriarMenu = true;
  a.CriarHTTP = true;
}

void TnMoxDPAreaTrabalhoCalculoFolha::DataModuleCreate() {
  pl::TnDMDovodOrozaAreaTrabalho::DataModuleCreate();
  FNaoCriarTrans = true;
}

void TnMoxDPAreaTrabalhoCalculoFolha::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaAreaTrabalho::DepoisConfigurar(form);
  CorForm = "clBtnFace";
}

void TnMoxDPAreaTrabalhoCalculoFolha::CriarMenu(pl::TnMenu& menu) {
  pl::TnDMDovodOrozaAreaTrabalho::CriarMenu(menu);
  CriarMenuAreaTrabalhoCalculoFolha(menu);
}

std::string TnMoxDPAreaTrabalhoCalculoFolha::GetDescricao() {
  return "Aqui você pode automatizar e simplificar os processos de geração das Folhas de Pagamento além de ter a "
         "Centralização das Configurações.";
}

// Either HTTP flag selects the web help key, as || binds tighter than the conditional operator.
std::string TnMoxDPAreaTrabalhoCalculoFolha::GetLinkAjuda() {
  return pl::nConfig().GetString(pl::EhHttp() || pl::EhHttpExe() ? "AjudaAreaCalculoAutomatizadoWeb"
                                                                  : "AjudaAreaCalculoAutomatizado");
}

}  // namespace gridpanes

using gridpanes::TnMoxDPAreaTrabalhoCalculoFolha;
PL_REGISTER_CLASS(TnMoxDPAreaTrabalhoCalculoFolha);

namespace {

// The static object below registers the menu during static initialisation and removes it at
// destruction. Both calls must use the same class name, or the entry would outlive this code.
struct TnRegistroMenuCalculoFolha {
  TnRegistroMenuCalculoFolha() {
    pl::RegistrarMenuAreaTrabalho("TnMoxDPAreaTrabalhoCalculoFolha", gridpanes::CriarMenuAreaTrabalhoCalculoFolha);
  }
  ~TnRegistroMenuCalculoFolha() { pl::RemoverMenuAreaTrabalho("TnMoxDPAreaTrabalhoCalculoFolha"); }
} registroMenuCalculoFolha;

}  // namespace
