#pragma once
// The selection manager of a grid's tick column: counts and unticks the
// rows (a click on the column's header unticks all).
#include <string>
#include <utility>

#include "platform/data/ClientDataSet.h"

namespace staffdesk {

class TnMoxGerenciadorSelecionador {
 public:
  TnMoxGerenciadorSelecionador(pl::TnClientDataSet& ds, std::string campo) : ds_(ds), campo_(std::move(campo)) {}
  void DesselecionarTodos();
  int Selecionados();
  const std::string& Campo() const noexcept { return campo_; }

 private:
  pl::TnClientDataSet& ds_;
  std::string campo_;
};

}  // namespace staffdesk
