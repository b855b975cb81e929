#include "staffdesk/frame/Substitutos.h"

#include "platform/core/ClassRegistry.h"

namespace staffdesk {

void LimparControleBaixaAutomaticas(std::string_view) {}

void MostrarNotificacoesCalculo(pl::TnDMDovodOroza&) {}

}  // namespace staffdesk
