/*
 * Reads a property through a cross-cast to the publishing interface; a null object, a class
 * without that interface and an unknown name each raise, so no failure returns a value.
 */
#include "platform/core/PropriedadesPublicadas.h"

#include <string>

#include "platform/core/Exceptions.h"

namespace pl {

Variant GetRttiProperty(const TPersistentObj* obj, std::string_view nome) {
  if (!obj) throw Exception("Objeto não informado ao ler a propriedade \"" + std::string(nome) + "\".");
  Variant valor;
  const auto* publicadas = dynamic_cast<const TnPropriedadesPublicadas*>(obj);
  if (!publicadas || !publicadas->LerPropriedade(nome, valor))
    throw Exception("Propriedade \"" + std::string(nome) + "\" não encontrada em " + obj->ClassName() + ".");
  return valor;
}

}  // namespace pl
