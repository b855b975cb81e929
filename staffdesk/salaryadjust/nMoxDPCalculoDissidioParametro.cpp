#include "staffdesk/salaryadjust/nMoxDPCalculoDissidioParametro.h"

#include "platform/core/ModeFlags.h"

using namespace pl;

namespace staffdesk {

const ParamItemDef TnMoxDPCalculoDissidioParametro::Form[] = {
    {.Alias = "pCodigoSindDissidio", .Caption = "Código Dissídio", .Dicionario = "CODIGOSINDDISSIDIOEMP",
     .Requerid = true, .Tipo = TnTipoValor::Inteiro},
};

std::span<const ParamItemDef> TnMoxDPCalculoDissidioParametro::FormParams() const { return Form; }

void TnMoxDPCalculoDissidioParametro::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho\\01 Dissídio\\02 Cálculo do Dissídio";
  a.SetCaption("Utilitário de Parâmetros Cálculo do Dissídio");
  a.MenuIndex = 0;
  a.ClassWizard = "TnMoxDPWizardDissidioCalculo";
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoDissidio";
}

void TnMoxDPCalculoDissidioParametro::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Correção Ficha Rateada";
  // Only the company's own agreements are offered.
  EdFindFieldControl("pCodigoSindDissidio").OnFiltroLookup = [](TnFraControle&, std::string& condicao) {
    condicao += std::string(condicao.empty() ? "" : " AND ") + "CODIGOSINDDISSIDIOEMP > 0";
  };
}

void TnMoxDPCalculoDissidioParametro::DataModuleDestroy() {
  if (FWizardControl) FWizardControl->RegistrarProximoItem(this, {});
  TnDMDovodOroza::DataModuleDestroy();
}

void TnMoxDPCalculoDissidioParametro::SetControl(IWizardControl* controle) {
  FWizardControl = controle;
  if (!EhCloud() && controle) controle->RegistrarProximoItem(this, [this] { DoNextItem(); });
}

void TnMoxDPCalculoDissidioParametro::Hide() {
  if (!EhCloud() && FWizardControl) GravarDissidio();
}

void TnMoxDPCalculoDissidioParametro::DoNextItem(void*) { GravarDissidio(); }

void TnMoxDPCalculoDissidioParametro::GravarDissidio() {
  if (!FWizardControl) return;
  // The text as the control shows it, not the saved parameter.
  FWizardControl->SetValor("CODIGOSINDDISSIDIO", Variant(GetControlValues("pCodigoSindDissidio")));
}

PL_REGISTER_CLASS(TnMoxDPCalculoDissidioParametro);

}  // namespace staffdesk
