#pragma once
// Data modules prepared in a named mode with a filter before their data are
// read (PrepararDM), e.g. a deletion mode that loads the rows to delete.
#include <string_view>

#include "platform/core/ClassRegistry.h"

namespace pl {

// A data module that can be prepared in a mode.
class TnDMPreparavel {
 public:
  virtual ~TnDMPreparavel() = default;
  // Raises for a mode the module does not know.
  virtual void Preparar(std::string_view modo, std::string_view filtro) = 0;
};

// A new instance of the registered class prepared in the mode with the
// filter; the caller destroys it (DestruirDMDefinitivo). A class that cannot
// be prepared, or a failing preparation, leaves no instance behind.
TnComponent* PrepararDM(std::string_view classe, std::string_view modo, std::string_view filtro);

}  // namespace pl
