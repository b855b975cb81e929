#include "wagecore/procedures/nSingletonCursorCfgEmpresaMox.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"

namespace {

struct TRespostas {
  std::mutex trava;
  std::map<std::pair<int, int>, bool> lidas;  // (company, day) -> answer
};

TRespostas& Respostas() {
  static TRespostas r;
  return r;
}

}  // namespace

bool TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(int ACodigoEmpresa, pl::TDateTime AData) {
  if (auto& resposta = UsarCalculoPatronaleSocialAtual()) return resposta(ACodigoEmpresa, AData);
  TRespostas& r = Respostas();
  const std::pair<int, int> chave{ACodigoEmpresa, static_cast<int>(pl::DateOf(AData))};
  {
    std::lock_guard<std::mutex> g(r.trava);
    if (auto it = r.lidas.find(chave); it != r.lidas.end()) return it->second;
  }
  const bool usa = UsarCalculoPatronaleSocialNoBanco(ACodigoEmpresa, AData);
  std::lock_guard<std::mutex> g(r.trava);
  r.lidas[chave] = usa;
  return usa;
}

void TnSingletonCursorCfgEmpresaMox::Limpar() {
  TRespostas& r = Respostas();
  std::lock_guard<std::mutex> g(r.trava);
  r.lidas.clear();
}
