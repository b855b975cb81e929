#pragma once
// The module's menu actions enabled, disabled, shown and hidden by the
// active company's settings, after each change of selection.
namespace pl {
class TnActionList;
}

namespace staffdesk {

// Applies the company's settings to the actions of the list; nothing for a
// null list. The state goes to EdEnabledMenu/EdVisibleMenu by action name.
void HabilitarDesabilitarActions(const pl::TnActionList* lista);

// Substituto: cross compensation is not built yet; no company is configured
// for it.
bool EmpresaConfigParaCompCruzada(int empresa, double compet);

}  // namespace staffdesk
