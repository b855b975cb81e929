#pragma once
// SEFIP file type: Normal, 13th salary and Normal Complementar, stored and
// typed on the screen as 1, 2 and 5.
#include <string>
#include <vector>

#include "platform/core/EnumTipo.h"

namespace pl {

enum class TnSefipTipoArquivo : int { staNormal = 0, sta13Salario = 1, staNormalComplementar = 2 };
struct TnSefipTipoArquivoEnum : TnEnumTipo<TnSefipTipoArquivo, TnSefipTipoArquivoEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static std::vector<int> GetArrayValues();
  static std::vector<std::string> GetArrayNames();
};

}  // namespace pl
