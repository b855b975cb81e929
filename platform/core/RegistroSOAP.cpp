/*
 * Keeps two lists, interfaces and types, searched linearly by exact name and guarded by one mutex.
 * Registering overwrites the entry of the same name in place or appends a new one. Lookups return
 * copies, so a later registration cannot invalidate what a caller holds.
 */
#include "platform/core/RegistroSOAP.h"

#include <algorithm>
#include <mutex>

namespace pl {

namespace {
std::mutex gMutex;
}

void TnRegistroSOAP::RegisterInterface(TnInterfaceSOAP i) {
  std::lock_guard<std::mutex> l(gMutex);
  auto it = std::find_if(interfaces_.begin(), interfaces_.end(), [&](const auto& x) { return x.Nome == i.Nome; });
  if (it != interfaces_.end()) *it = std::move(i);
  else interfaces_.push_back(std::move(i));
}

void TnRegistroSOAP::RegistrarTipo(TnTipoSOAP t) {
  std::lock_guard<std::mutex> l(gMutex);
  auto it = std::find_if(tipos_.begin(), tipos_.end(), [&](const auto& x) { return x.Nome == t.Nome; });
  if (it != tipos_.end()) *it = std::move(t);
  else tipos_.push_back(std::move(t));
}

void TnRegistroSOAP::RegisterXSClass(std::string_view nome, std::string_view ns, std::string_view nomeXML) {
  // No lock here: RegistrarTipo takes the mutex, which is not recursive, so locking it twice would
  // hang. Classes and arrays share one list, so either kind replaces the other under the same
  // name.
  RegistrarTipo({std::string(nome), std::string(ns), std::string(nomeXML), false});
}

void TnRegistroSOAP::RegisterXSInfo(std::string_view nome, std::string_view ns, std::string_view nomeXML) {
  RegistrarTipo({std::string(nome), std::string(ns), std::string(nomeXML), true});
}

std::optional<TnInterfaceSOAP> TnRegistroSOAP::Interface(std::string_view nome) const {
  std::lock_guard<std::mutex> l(gMutex);
  for (const auto& i : interfaces_)
    if (i.Nome == nome) return i;
  return std::nullopt;
}

std::optional<TnTipoSOAP> TnRegistroSOAP::Tipo(std::string_view nome) const {
  std::lock_guard<std::mutex> l(gMutex);
  for (const auto& t : tipos_)
    if (t.Nome == nome) return t;
  return std::nullopt;
}

std::vector<TnTipoSOAP> TnRegistroSOAP::Tipos() const {
  std::lock_guard<std::mutex> l(gMutex);
  return tipos_;
}

TnRegistroSOAP& InvRegistry() {
  // Built on the first call, which C++ makes thread-safe.
  static TnRegistroSOAP r;
  return r;
}

}  // namespace pl
