/*
 * Reads the whole EVENTO table into one map shared by the process on the first lookup, then
 * answers from memory until Atualizar runs again.
 */
#include "platform/brand/CursorEvento.h"

#include "platform/db/ExecutarSQL.h"

namespace pl {

TnSingletonCursorEvento& TnSingletonCursorEvento::Instancia() {
  static TnSingletonCursorEvento instancia;
  return instancia;
}

void TnSingletonCursorEvento::Atualizar() {
  std::map<int, TnEvento> eventos;
  auto ds = ExecutarSQL("SELECT CODIGOEVENTO, DESCREVENTO, CODIGOPROCED FROM EVENTO");
  for (ds->First(); !ds->Eof(); ds->Next())
    eventos[ds->Fields(0)->AsInteger()] = {ds->Fields(1)->AsString(),
                                            ds->Fields(2)->IsNull() ? 0 : ds->Fields(2)->AsInteger()};
  // The old map is replaced only once the whole read has succeeded. Pointers that Localizar
  // returned before this stop being valid.
  eventos_ = std::move(eventos);
  carregado_ = true;
}

const TnSingletonCursorEvento::TnEvento* TnSingletonCursorEvento::Localizar(int codigoEvento) {
  if (!carregado_) Atualizar();
  auto it = eventos_.find(codigoEvento);
  return it == eventos_.end() ? nullptr : &it->second;
}

}  // namespace pl
