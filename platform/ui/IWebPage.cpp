#include "platform/ui/IWebPage.h"

#include "platform/core/Exceptions.h"

#include <utility>

namespace pl {

namespace {
TnFabricaPaginaWeb& Fabrica() {
  static TnFabricaPaginaWeb f;
  return f;
}
}  // namespace

void RegistrarFabricaPaginaWeb(TnFabricaPaginaWeb fabrica) { Fabrica() = std::move(fabrica); }

std::unique_ptr<IWebPage> CriarPaginaWeb() {
  // Substituto: an embedded browser, not bound in this build — the host registers one (the tests register a
  // page of their own).
  if (!Fabrica()) throw Exception("IWebPage.Navigate: não disponível ainda");
  return Fabrica()();
}

}  // namespace pl
