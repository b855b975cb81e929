// The history entry screens on Firebird.
#include "staffdesk/tests/support/CasosLancHistoricos.h"

namespace {

class LancHistoricosFb : public teste::CasosLancHistoricos {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_LANC_HISTORICOS(LancHistoricosFb)

}  // namespace

