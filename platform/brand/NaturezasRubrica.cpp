/*
 * Keeps one process-wide list of codes, searched from start to end and replaced as a whole, both
 * under the same mutex, so a lookup sees the old list or the new one, never a mixture.
 */
#include "platform/brand/NaturezasRubrica.h"

#include <algorithm>
#include <mutex>

namespace pl {

namespace {
std::mutex gMutex;
std::vector<std::int64_t> gNaturezas;
}  // namespace

bool NaturezasQueNaoDevemSerValidadas(std::int64_t codigoEventoeSocial) {
  std::lock_guard<std::mutex> lock(gMutex);
  return std::find(gNaturezas.begin(), gNaturezas.end(), codigoEventoeSocial) != gNaturezas.end();
}

void DefinirNaturezasQueNaoDevemSerValidadas(std::vector<std::int64_t> codigos) {
  std::lock_guard<std::mutex> lock(gMutex);
  gNaturezas = std::move(codigos);
}

}  // namespace pl
