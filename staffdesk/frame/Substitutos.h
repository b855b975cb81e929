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

// The menu state the module's settings give to the host's actions
// (disabled or hidden), kept by action name, case ignored.
void EdEnabledMenu(std::string_view nomeAcao, bool habilitada);
void EdVisibleMenu(std::string_view nomeAcao, bool visivel);
bool AcaoHabilitada(const pl::TnAction& acao);
bool AcaoVisivel(const pl::TnAction& acao);
void LimparEstadoMenu();

}  // namespace staffdesk
