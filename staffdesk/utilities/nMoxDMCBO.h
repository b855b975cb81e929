#pragma once
// The CBO catalogue as a client dataset: opened whole, edited in memory and
// applied to the table CBO in the caller's transaction.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"

namespace staffdesk {

// Substituto: the catalogue module of the registration screens — this one serves the CBO update with the
// dataset it needs.
class TnMoxDMCBO : public pl::TnComponent {
 public:
  // Reads the catalogue (CBO, DESCRCBO), keyed by CBO; again when open.
  void Abrir();
  pl::TnClientDataSet& Dados() { return *FDados; }
  bool Aberto() const { return FDados != nullptr; }
  // Writes the rows changed since Abrir; answers the number of errors.
  int AplicarAlteracoes();

 private:
  std::unique_ptr<pl::TnClientDataSet> FDados;
};

}  // namespace staffdesk
