#include "staffdesk/vacation/ObservadorCalculoFerias.h"

#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

std::function<bool(TCalculoFolha&)>& ObservadorCalculoFerias() {
  static std::function<bool(TCalculoFolha&)> observador;
  return observador;
}

void ExecutarCalculoFerias(TCalculoFolha& c, TnIntegrando integrando) {
  if (ObservadorCalculoFerias() && ObservadorCalculoFerias()(c)) return;
  c.ExecutarCalculo(integrando);
}

}  // namespace staffdesk

// The observer, for a program that loads the plug-in.
extern "C" __attribute__((visibility("default"))) std::function<bool(TCalculoFolha&)>*
StaffdeskObservadorCalculoFerias() {
  return &staffdesk::ObservadorCalculoFerias();
}
