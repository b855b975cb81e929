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

// Substituto: the automatic-settlement control has nothing to clear here.
void LimparControleBaixaAutomaticas(std::string_view chave);

// Substituto: the personnel notifications have no consultation screen yet;
// nothing is shown.
void MostrarNotificacoesCalculo(pl::TnDMDovodOroza& tela);

}  // namespace staffdesk
