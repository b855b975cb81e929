#pragma once
// Published properties: values a data module lets others read by name
// (GetRttiProperty), such as the state flags of a registration form, and the
// form's open module they are read from.
#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Variant.h"

namespace pl {

class TnPropriedadesPublicadas {
 public:
  virtual ~TnPropriedadesPublicadas() = default;
  // The value of the property of that name (letter case ignored); false when
  // the class publishes none by that name.
  virtual bool LerPropriedade(std::string_view nome, Variant& valor) const = 0;
};

// The open instance of the class created through CriarDM without owner name
// (the one a form is using); a new one only when there is none.
TnComponent* CriarDMCompartilhado(std::string_view classe);

// The published property of the object; raises when the object publishes no
// properties or none of that name.
Variant GetRttiProperty(const TPersistentObj* obj, std::string_view nome);

}  // namespace pl
