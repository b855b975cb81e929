#pragma once
// What the termination persistence needs of the termination data modules
// (created by class name): an empty dataset to append rows to, and the
// writing of the appended rows inside the caller's database transaction,
// raising on any failure so that the caller rolls its item back.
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
};

}  // namespace staffdesk
