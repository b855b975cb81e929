// The tax-recalculation screens on Firebird.
#include "staffdesk/tests/support/CasosRecalculoImpostos.h"

namespace {

class RecalculoImpostosFb : public teste::CasosRecalculoImpostos {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_RECALCULO_IMPOSTOS(RecalculoImpostosFb)

}  // namespace
