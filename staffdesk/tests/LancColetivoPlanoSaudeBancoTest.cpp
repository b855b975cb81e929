// The collective health-plan entry on Firebird.
#include "staffdesk/tests/support/CasosLancColetivoPlanoSaude.h"

namespace {

class LancColetivoPlanoSaudeFb : public teste::CasosLancColetivoPlanoSaude {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_LANC_COLETIVO_PLANO_SAUDE(LancColetivoPlanoSaudeFb)

}  // namespace
