/*
 * Sets up the shared accounting-table grid for a single accounting location: the menu entry, the
 * two parameters and the form's caption. The rest is inherited from the base class, steered by the
 * overrides in the header.
 */
#include "staffdesk/duplication/nMoxDPTabCtbLocalCtbGrid.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"

using namespace pl;

namespace staffdesk {

const ParamItemDef TnMoxDPTabCtbLocalCtbGrid::Form[] = {
    {.Alias = "CodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Visible = false, .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoLocalCtb",
     .Caption = "Local Contábil",
     .Dicionario = "CodigoLocalCtb",
     .Consult = "nMoxDCLocalContabil",
     .Tipo = TnTipoValor::Inteiro},
};

std::span<const ParamItemDef> TnMoxDPTabCtbLocalCtbGrid::FormParams() const { return Form; }

void TnMoxDPTabCtbLocalCtbGrid::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                 const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "10 Configurações\\99 Contas Contábeis\\020 Locais Contábeis";
  a.SetCaption("Configuração Locais Contábeis");
  a.MenuIndex = 20;
}

// The base class configures the form first, so the caption and parameter settings made here are
// the ones that remain.
void TnMoxDPTabCtbLocalCtbGrid::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPTabCtbGrid::DepoisConfigurar(form);
  form.Caption = "Configurar Locais Contábeis";
  SetMostrarParams("pCodigoLocalCtb");
  // The company parameter is hidden, so its value comes from the active company; a blank or
  // non-numeric value becomes 0.
  Item("CodigoEmpresa")
      .SetValue(IntToStr(StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0)));
}

PL_REGISTER_CLASS(TnMoxDPTabCtbLocalCtbGrid);

}  // namespace staffdesk
