#include "wagecore/procedures/nSingletonCursorCfgEmpresaMox.h"

#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"

bool TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(int ACodigoEmpresa, pl::TDateTime AData) {
  auto& resposta = UsarCalculoPatronaleSocialAtual();
  return resposta ? resposta(ACodigoEmpresa, AData) : UsarCalculoPatronaleSocialNoBanco(ACodigoEmpresa, AData);
}
