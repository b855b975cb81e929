/*
 * Keeps one stop flag for the process, raised by a request and polled by the work through
 * VerificarInterrupcao. While a TEtapaAteOFim lives, the deferring calls only note the request,
 * and the end of the outermost scope raises the flag.
 */
#include "platform/core/Interrupcao.h"

#include <atomic>
#include <mutex>

#include "platform/core/Exceptions.h"

namespace pl {
namespace {
std::atomic<bool> g_interrompido{false};
std::mutex g_muEtapa;
const char* g_etapa = nullptr;  // under g_muEtapa
bool g_adiada = false;          // under g_muEtapa
std::atomic<const char*> g_etapaAdiada{nullptr};
std::mutex g_muMantido;
std::string g_mantido;  // under g_muMantido
// One count per thread, so scopes nest and do not affect other threads.
thread_local int t_propria = 0;
}  // namespace

TInterrupcaoPropria::TInterrupcaoPropria() noexcept { ++t_propria; }
TInterrupcaoPropria::~TInterrupcaoPropria() { --t_propria; }
bool InterrupcaoPropria() noexcept { return t_propria > 0; }

void SolicitarInterrupcao() noexcept { g_interrompido = true; }
bool InterrupcaoSolicitada() noexcept { return g_interrompido; }
void LimparInterrupcao() noexcept {
  g_interrompido = false;
  g_etapaAdiada = nullptr;
}

TEtapaAteOFim::TEtapaAteOFim(const char* oque) noexcept {
  std::lock_guard lock(g_muEtapa);
  // Only the scope that finds no step under way owns it; a nested one neither renames it nor
  // releases a waiting stop.
  externa_ = g_etapa == nullptr;
  if (externa_) g_etapa = oque;
}

TEtapaAteOFim::~TEtapaAteOFim() {
  if (!externa_) return;
  std::lock_guard lock(g_muEtapa);
  if (g_adiada) {
    // The name is stored before the flag, so whoever sees the stop can read it. The pointer
    // outlives the scope, so the text must too.
    g_etapaAdiada = g_etapa;
    g_interrompido = true;
  }
  g_adiada = false;
  g_etapa = nullptr;
}

const char* EtapaAteOFim() noexcept {
  std::lock_guard lock(g_muEtapa);
  return g_etapa;
}

bool AdiarInterrupcaoSeEmEtapa() noexcept {
  std::lock_guard lock(g_muEtapa);
  if (!g_etapa) return false;
  g_adiada = true;
  return true;
}

bool SolicitarInterrupcaoOuAdiar() noexcept {
  std::lock_guard lock(g_muEtapa);
  // Tested and set under the mutex that steps start and end with, so no step can begin or finish
  // in between.
  if (g_etapa) {
    g_adiada = true;
    return true;
  }
  g_interrompido = true;
  return false;
}

const char* EtapaAdiada() noexcept { return g_etapaAdiada; }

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
