#pragma once
// The plug-in's catalogue of look-ups and registrations: the members'
// definitions (dados/consultas.json, dados/cadastros.json, compiled into the
// plug-in), the generic classes that serve the members without rules of
// their own, and the menu actions of every member.
//
// A member with rules of its own is a class of its own (recordsdesk/
// registrations/) marked "classePropria" in the data; it takes its
// definition with MembroCatalogo and its actions with
// GerarPrincActionCatalogo. Every other member is registered under its
// class name with one of the generic classes while the plug-in is loaded.
#include <string_view>
#include <vector>

#include "platform/screens/Cadastro.h"

namespace recordsdesk {

// Every member, look-ups first, in the files' order.
const std::vector<pl::TnDefCadastro>& CatalogoRecordsdesk();
// The member of that class (ignoring case), nullptr when none.
const pl::TnDefCadastro* ProcurarMembro(std::string_view classe);
// The definition a class works with (a variant: its member's); raises.
const pl::TnDefCadastro& MembroCatalogo(std::string_view classe);

// GerarPrincAction of every member: the placements of the class asked.
void GerarPrincActionCatalogo(const pl::TnClassInfo& classe, pl::TnActionList& lista,
                              const pl::TnNotifyEvent& onExecute);

// The object type of a registered class of the catalogue (1 registration,
// 2 look-up); 0 for a class the catalogue does not hold.
int PegarTipoObjeto(std::string_view classe);

// The generic classes (a look-up over either base, a registration).
template <class Base>
class TnMoxDCGenerico : public Base {
 public:
  explicit TnMoxDCGenerico(const pl::TnDefCadastro& def) : Base(def) {}
};
class TnMoxDMGenerico : public pl::TnDMClientDataSetCadastro {
 public:
  explicit TnMoxDMGenerico(const pl::TnDefCadastro& def) : TnDMClientDataSetCadastro(def) {}
};

}  // namespace recordsdesk
