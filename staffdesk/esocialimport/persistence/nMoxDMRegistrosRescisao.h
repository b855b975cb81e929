#pragma once
// What the termination persistence needs of the termination data modules
// (created by class name): an empty dataset to append rows to, and the
// writing of the appended rows inside the caller's database transaction,
// raising on any failure so that the caller rolls its item back.
#include <set>
#include <utility>

#include "platform/data/ClientDataSet.h"

namespace staffdesk {

class IDMRegistrosRescisao {
 public:
  virtual ~IDMRegistrosRescisao() = default;
  // Prepares the module (`importacao`: rows come from an import) and opens
  // its dataset empty.
  virtual pl::TnClientDataSet& Abrir(bool importacao) = 0;
  // Writes the rows appended since Abrir; raises on any failure.
  virtual void AplicarAtualizacoes() = 0;
  // The (contract, complement) pairs of company `empresa` that have their
  // termination, known to the caller for its run: a module that checks
  // for one already there answers by them instead of a read (nullptr:
  // it reads).
  virtual void SetRescisoesConhecidas(int /*empresa*/, const std::set<std::pair<int, int>>* /*conhecidas*/) {}
};

}  // namespace staffdesk
