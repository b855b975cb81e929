#pragma once
// Action kinds and the actions of saved definitions. A kind names the
// data-module class that runs every action of that kind (a saved custom
// consultation is run by the class of its kind); a source of actions adds,
// when the host builds its actions, one action per saved definition, after
// the classes' own.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/ClassRegistry.h"

namespace pl {

// The class that runs the actions of a kind; a later registration of the
// same kind replaces the earlier one.
void RegistrarClasseTipoAcao(int tipo, std::string_view classe);
void RemoverClasseTipoAcao(int tipo);
// "" when no class runs that kind.
std::string ClasseDoTipoAcao(int tipo);

// Adds its actions to the list; returns how many.
using TnFonteAcoes = std::function<int(TnActionList& lista, const TnNotifyEvent& onExecute)>;
std::uint64_t RegistrarFonteAcoes(TnFonteAcoes fonte);
void RemoverFonteAcoes(std::uint64_t id);
// Asks every source, in registration order (GerarActions does it after the
// classes' actions).
int GerarActionsDasFontes(TnActionList& lista, const TnNotifyEvent& onExecute);

}  // namespace pl
