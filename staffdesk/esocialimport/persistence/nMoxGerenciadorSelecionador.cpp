/*
 * Walks the whole dataset to untick or count rows by the tick field, and leaves the cursor on the
 * first row both times.
 */
#include "staffdesk/esocialimport/persistence/nMoxGerenciadorSelecionador.h"

namespace staffdesk {

void TnMoxGerenciadorSelecionador::DesselecionarTodos() {
  for (ds_.First(); !ds_.Eof(); ds_.Next()) {
    ds_.Edit();
    ds_.FieldByName(campo_)->SetAsInteger(0);
    ds_.Post();
  }
  ds_.First();
}

int TnMoxGerenciadorSelecionador::Selecionados() {
  int n = 0;
  for (ds_.First(); !ds_.Eof(); ds_.Next()) n += ds_.FieldByName(campo_)->AsInteger() == 1;
  ds_.First();
  return n;
}

}  // namespace staffdesk
