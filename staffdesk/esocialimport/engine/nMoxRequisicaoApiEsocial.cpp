#include "staffdesk/esocialimport/engine/nMoxRequisicaoApiEsocial.h"

#include "platform/core/Config.h"

namespace staffdesk {

std::string TnMoxRequisicaoApiEsocial::GetToken() const { return pl::nConfig().GetString("ApiEsocialToken"); }

std::string TnMoxRequisicaoApiEsocial::GetEndereco() const {
  return pl::nConfig().GetString("ApiEsocialEndereco");
}

}  // namespace staffdesk
