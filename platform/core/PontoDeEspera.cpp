/*
 * Holds the calling thread at a named point when FOLHA_TESTE_ESPERA lists it as "name:folder",
 * items separated by ";". It announces its arrival with a file in that folder and continues once a
 * ".segue" file appears or ten minutes pass; without the variable it returns at once.
 */
#include "platform/core/PontoDeEspera.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace pl {

void PontoDeEspera(const char* ponto) {
  const char* valor = std::getenv("FOLHA_TESTE_ESPERA");
  if (valor == nullptr || *valor == '\0') return;
  const std::string lista = valor, nome = ponto;
  for (std::size_t i = 0; i <= lista.size();) {
    // The last item has no ";" after it, so npos is cut to the end of the list.
    const std::size_t fim = std::min(lista.find(';', i), lista.size());
    const std::string item = lista.substr(i, fim - i);
    i = fim + 1;
    const std::size_t dois = item.find(':');
    if (dois == std::string::npos || item.compare(0, dois, nome) != 0 || dois != nome.size()) continue;
    const std::filesystem::path pasta = item.substr(dois + 1);
    {
      std::ofstream chegou(pasta / (nome + ".chegou.tmp"));
      chegou << ::getpid() << "\n";
    }
    std::error_code ec;
    // Renamed after the block has closed the stream, so whoever waits for ".chegou" finds the
    // process id already written.
    std::filesystem::rename(pasta / (nome + ".chegou.tmp"), pasta / (nome + ".chegou"), ec);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (!std::filesystem::exists(pasta / (nome + ".segue"), ec) &&
           std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return;
  }
}

}  // namespace pl
