#pragma once
// Services of the screens that other modules will give. Each one stands in
// until its module exists, marked as a stand-in below, and says what it
// answers meanwhile.
#include <string>
#include <string_view>

namespace pl {
class TnAction;
class TnDMDovodOroza;
}  // namespace pl

namespace staffdesk {

// Substituto: the automatic-settlement control — has nothing to clear here.
void LimparControleBaixaAutomaticas(std::string_view chave);

// Substituto: the platform's notification service, asked after a confirmed selection whether the company has
// notifications — answered from the notification settings (the company's, else the system's): true when any
// kind is switched on for the selection filter (a "3" in its display setting); the consultation then finds
// the rows.
bool VerificarNotificacoes(int empresa);

}  // namespace staffdesk
