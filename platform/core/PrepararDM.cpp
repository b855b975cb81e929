/*
 * Creates a module by class name, cross-casts it to its preparation interface and runs that, so
 * the caller gets a prepared instance or an exception with the instance destroyed.
 */
#include "platform/core/PrepararDM.h"

#include <string>

namespace pl {

TnComponent* PrepararDM(std::string_view classe, std::string_view modo, std::string_view filtro) {
  TnComponent* dm = CriarDMNovo(classe);
  try {
    auto* preparavel = dynamic_cast<TnDMPreparavel*>(dm);
    if (preparavel == nullptr)
      throw Exception("A classe \"" + std::string(classe) + "\" não pode ser preparada no modo \"" +
                      std::string(modo) + "\".");
    preparavel->Preparar(modo, filtro);
  } catch (...) {
    DestruirDMDefinitivo(dm);
    throw;
  }
  return dm;
}

}  // namespace pl
