#pragma once
// The module's menu actions enabled, disabled, shown and hidden by the
// active company's settings, after each change of selection.
#include "platform/brand/ControleEstab.h"

namespace pl {
class TnActionList;
}

namespace staffdesk {

// Applies the company's settings to the actions of the list and to the
// host's main menu; nothing for a null list.
void HabilitarDesabilitarActions(const pl::TnActionList* lista);

// The company's eSocial configuration in force at a date (all false/0 when
// it has none). Substituto: the accounting module's reader — see the reads beside.
struct TCfgESocialEmpresa {
  bool Existe = false;
  bool UtilizaPPP = false;
  int ClassifTrib = 0;
  bool EmProducao = false;  // production environment (TIPOAMBIENTE 1)
};
TCfgESocialEmpresa PegarCFGEmpresa(int empresa, double data);

// The platform's test of a company configured for cross compensation.
using pl::EmpresaConfigParaCompCruzada;

}  // namespace staffdesk
