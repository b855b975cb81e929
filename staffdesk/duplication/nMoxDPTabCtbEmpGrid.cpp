/*
 * Puts the company-level accounting grid in the menu and shows the active company in its one
 * disabled parameter; loading, editing and saving come from the base class.
 */
#include "staffdesk/duplication/nMoxDPTabCtbEmpGrid.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"

using namespace pl;

namespace staffdesk {

const ParamItemDef TnMoxDPTabCtbEmpGrid::Form[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa",
     .Dicionario = "CODIGOEMPRESA",
     .Enabled = false,
     .Tipo = TnTipoValor::Inteiro},
};

std::span<const ParamItemDef> TnMoxDPTabCtbEmpGrid::FormParams() const { return Form; }

void TnMoxDPTabCtbEmpGrid::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "10 Configurações\\99 Contas Contábeis\\010 Empresas";
  a.SetCaption("Configuração Contas Contábeis");
  a.MenuIndex = 20;
}

void TnMoxDPTabCtbEmpGrid::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPTabCtbGrid::DepoisConfigurar(form);
  form.Caption = "Contas Contábeis por Empresa";
  // The base class does not take the company from this parameter: Executar reads
  // gCodigoEmpresaAtiva again, with the same 0 for empty or non-numeric text.
  Item("pCodigoEmpresa")
      .SetValue(IntToStr(StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0)));
}

PL_REGISTER_CLASS(TnMoxDPTabCtbEmpGrid);

}  // namespace staffdesk
