#include "staffdesk/frame/Substitutos.h"

#include <mutex>
#include <set>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"

namespace staffdesk {

bool ValidarImportacaoPortaleSocial(std::string_view) { return true; }

void LimparControleBaixaAutomaticas(std::string_view) {}

void MostrarNotificacoesCalculo(pl::TnDMDovodOroza&) {}

namespace {

struct EstadoMenu {
  std::mutex m;
  std::set<std::string> desabilitadas;
  std::set<std::string> ocultas;
};

EstadoMenu& Estado() {
  static EstadoMenu e;
  return e;
}

void Marcar(std::set<std::string>& conjunto, std::string_view nome, bool marcar) {
  const std::string chave = pl::UpperCase(std::string(nome));
  if (marcar)
    conjunto.insert(chave);
  else
    conjunto.erase(chave);
}

}  // namespace

void EdEnabledMenu(std::string_view nomeAcao, bool habilitada) {
  std::lock_guard l(Estado().m);
  Marcar(Estado().desabilitadas, nomeAcao, !habilitada);
}

void EdVisibleMenu(std::string_view nomeAcao, bool visivel) {
  std::lock_guard l(Estado().m);
  Marcar(Estado().ocultas, nomeAcao, !visivel);
}

bool AcaoHabilitada(const pl::TnAction& acao) {
  std::lock_guard l(Estado().m);
  return !Estado().desabilitadas.contains(pl::UpperCase(acao.Name));
}

bool AcaoVisivel(const pl::TnAction& acao) {
  std::lock_guard l(Estado().m);
  return !Estado().ocultas.contains(pl::UpperCase(acao.Name));
}

void LimparEstadoMenu() {
  std::lock_guard l(Estado().m);
  Estado().desabilitadas.clear();
  Estado().ocultas.clear();
}

}  // namespace staffdesk
