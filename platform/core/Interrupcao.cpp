#include "platform/core/Interrupcao.h"

#include <atomic>
#include <mutex>

#include "platform/core/Exceptions.h"

namespace pl {
namespace {
std::atomic<bool> g_interrompido{false};
std::mutex g_muMantido;
std::string g_mantido;  // under g_muMantido
}  // namespace

void SolicitarInterrupcao() noexcept { g_interrompido = true; }
bool InterrupcaoSolicitada() noexcept { return g_interrompido; }
void LimparInterrupcao() noexcept { g_interrompido = false; }

void VerificarInterrupcao() {
  if (g_interrompido) throw EAbort("Operação interrompida.");
}

void InformarTrabalhoMantido(const std::string& texto) {
  std::lock_guard lock(g_muMantido);
  g_mantido = texto;
}

std::string TrabalhoMantido() {
  std::lock_guard lock(g_muMantido);
  return g_mantido;
}

void LimparTrabalhoMantido() {
  std::lock_guard lock(g_muMantido);
  g_mantido.clear();
}

}  // namespace pl
