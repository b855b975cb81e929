#include "platform/core/Interrupcao.h"

#include <atomic>

#include "platform/core/Exceptions.h"

namespace pl {
namespace {
std::atomic<bool> g_interrompido{false};
}  // namespace

void SolicitarInterrupcao() noexcept { g_interrompido = true; }
bool InterrupcaoSolicitada() noexcept { return g_interrompido; }
void LimparInterrupcao() noexcept { g_interrompido = false; }

void VerificarInterrupcao() {
  if (g_interrompido) throw EAbort("Operação interrompida.");
}

}  // namespace pl
