#include "platform/net/KlemAPI.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace pl {

namespace {
TnFabricaKlem& Fabrica() {
  static TnFabricaKlem f;
  return f;
}
}  // namespace

void RegistrarFabricaKlem(TnFabricaKlem fabrica) { Fabrica() = std::move(fabrica); }

std::unique_ptr<TnKlemAPIController> CriarKlemAPIController() {
  // Substituto: the product's API, not reachable here — the host (or a test) registers the client.
  if (!Fabrica()) throw Exception("TnKlemAPIController.BaixarArquivos: não disponível ainda");
  return Fabrica()();
}

}  // namespace pl
