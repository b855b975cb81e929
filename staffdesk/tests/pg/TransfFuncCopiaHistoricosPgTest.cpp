// The copy of a transferred contract's histories into the destination on PostgreSQL.
#include "staffdesk/tests/support/CasosTransferenciaCopia.h"

namespace {

class TransfFuncCopiaPg : public teste::CasosTransferencia {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

using namespace teste;

CASOS_TRANSFERENCIA_COPIA(TransfFuncCopiaPg)

}  // namespace
