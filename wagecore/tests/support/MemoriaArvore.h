#pragma once
// The calculation memory under one line as indented text, one line per node
// ("texto = valor"), for comparing trees in tests.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"

namespace teste {

inline std::vector<std::string> ArvoreMemoria(const pl::TnDMMemoriaCalculo& m, int id) {
  std::vector<std::string> r;
  std::function<void(int, int)> escrever = [&](int linha, int nivel) {
    const pl::TnLinhaMemCalc* l = m.Linha(linha);
    if (l == nullptr) return;
    char valor[40];
    std::snprintf(valor, sizeof valor, " = %.2f", l->Valor);
    r.push_back(std::string(static_cast<std::size_t>(nivel) * 2, ' ') + l->Texto + valor);
    for (int f : l->Filhos) escrever(f, nivel + 1);
  };
  escrever(id, 0);
  return r;
}

}  // namespace teste
