#include "staffdesk/frame/Substitutos.h"

#include "platform/core/ClassRegistry.h"

namespace staffdesk {

bool ValidarImportacaoPortaleSocial(std::string_view) { return true; }

void LimparControleBaixaAutomaticas(std::string_view) {}

void MostrarNotificacoesCalculo(pl::TnDMDovodOroza&) {}

}  // namespace staffdesk
