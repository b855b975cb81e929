#pragma once
// Health-plan items of a test manager.
#include <initializer_list>
#include <memory>

#include "wagecore/services/healthplan/nPlanoSaude.h"

// The manager's items, in order (the manager owns each item).
inline void DefinirItensPlanoSaude(TGerentePlanoSaude& g, std::initializer_list<TPlanoSaude> itens) {
  g.Clear();
  for (const TPlanoSaude& i : itens) g.PlanoSaude.push_back(std::make_unique<TPlanoSaude>(i));
}
