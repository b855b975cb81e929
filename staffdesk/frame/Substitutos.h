#pragma once
// Services of the screens that other modules will give. Each one stands in
// until its module exists (Substituto) and says what it answers meanwhile.
#include <string>
#include <string_view>

namespace pl {
class TnAction;
class TnDMDovodOroza;
}  // namespace pl

namespace staffdesk {

// Substituto: the eSocial portal import does not exist yet; nothing is ever
// being imported, so the companies may be calculated.
bool ValidarImportacaoPortaleSocial(std::string_view empresas);

// Substituto: the automatic-settlement control has nothing to clear here.
void LimparControleBaixaAutomaticas(std::string_view chave);

// Substituto: the personnel notifications have no consultation screen yet;
// nothing is shown.
void MostrarNotificacoesCalculo(pl::TnDMDovodOroza& tela);

}  // namespace staffdesk
