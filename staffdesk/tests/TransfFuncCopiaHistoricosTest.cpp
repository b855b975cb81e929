// The copy of a transferred contract's histories into the destination on FireBird.
#include "staffdesk/tests/support/CasosTransferenciaCopia.h"

namespace {

class TransfFuncCopiaFb : public teste::CasosTransferencia {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

using namespace teste;

CASOS_TRANSFERENCIA_COPIA(TransfFuncCopiaFb)

}  // namespace
