#pragma once
// The catalogue of the correction and maintenance utilities: the menu action
// of every utility screen (category, caption, order, image, switches), and
// the one place each screen's GerarPrincAction reads it from.
#include <span>
#include <string_view>

#include "platform/core/ClassRegistry.h"

namespace staffdesk {

// How a utility's action gets CriarMenu.
enum class TnCriarMenuUtilitario {
  Padrao,   // the action's default (true)
  Nao,      // false
  Sim,      // true
  Regra,    // UsarDPeSocial or HabilitaEsocialOcultos
  Ocultos,  // HabilitaEsocialOcultos alone
};

struct TnItemCatalogoUtilitario {
  const char* Classe;
  const char* Caption;
  const char* Category;
  int MenuIndex;   // 0: not set
  int ImageIndex;  // -1: not set
  TnCriarMenuUtilitario CriarMenu;
  int CriarHTTP;         // -1: not set, 0 false, 1 true
  bool MenuSeparador;
  bool SemControlaDireito;   // SetControlaDireito(false)
  bool SemVerificaSelecao;   // the action keeps its default VerificaSelecao
};

std::span<const TnItemCatalogoUtilitario> CatalogoUtilitarios();
// The entry of a class; nullptr for a class outside the catalogue.
const TnItemCatalogoUtilitario* ItemCatalogoUtilitario(std::string_view classe);
// CriarMenu of an entry under the current configuration.
bool CriarMenuUtilitario(TnCriarMenuUtilitario regra);
// The GerarPrincAction of every utility: the action as its entry says.
void GerarAcaoUtilitario(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

}  // namespace staffdesk
