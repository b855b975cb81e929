#include "platform/core/EnumSefip.h"

namespace pl {

const std::vector<std::string>& TnSefipTipoArquivoEnum::GetArrayIdentifiers() {
  static const std::vector<std::string> ids{"staNormal", "sta13Salario", "staNormalComplementar"};
  return ids;
}

std::vector<int> TnSefipTipoArquivoEnum::GetArrayValues() { return {1, 2, 5}; }

std::vector<std::string> TnSefipTipoArquivoEnum::GetArrayNames() {
  return {"Normal", "13º Salário", "Normal Complementar"};
}

}  // namespace pl
