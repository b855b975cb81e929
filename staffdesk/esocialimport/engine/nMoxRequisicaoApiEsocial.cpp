/*
 * Reads both settings at each call and holds no state; only the token passes through
 * DecifrarSegredo, which also receives the setting's name.
 */
#include "staffdesk/esocialimport/engine/nMoxRequisicaoApiEsocial.h"

#include "platform/core/Config.h"
#include "platform/core/Segredos.h"

namespace staffdesk {

// Accepted encrypted (cifra:v1:) as well.
std::string TnMoxRequisicaoApiEsocial::GetToken() const {
  return pl::DecifrarSegredo(pl::nConfig().GetString("ApiEsocialToken"), "ApiEsocialToken");
}

std::string TnMoxRequisicaoApiEsocial::GetEndereco() const {
  return pl::nConfig().GetString("ApiEsocialEndereco");
}

}  // namespace staffdesk
