#pragma once
// The form a screen names in GetFormClass, created by that name after the
// screen has run: it finds what it shows among the screen's named objects
// and, without a window, writes its layout to the output folder.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"

namespace pl {

class TnDMDovodOroza;

class TnFormResultado : public TnComponent {
 public:
  // Set-up over the screen that opened it; a named object the screen does
  // not have raises EItemNaoEncontrado.
  virtual void Abrir(TnDMDovodOroza& opener) = 0;
  // The files written; the screen's own files are not repeated.
  virtual std::vector<std::string> GravarSaidas() = 0;
};

// The result form of the screen, set up over it; nullptr when the screen
// names none or its class is not registered as a result form.
std::unique_ptr<TnFormResultado> AbrirFormResultado(TnDMDovodOroza& tela);

}  // namespace pl
