// The collective health-plan entry on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosLancColetivoPlanoSaude.h"

namespace {

class LancColetivoPlanoSaudePg : public teste::CasosLancColetivoPlanoSaude {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_LANC_COLETIVO_PLANO_SAUDE(LancColetivoPlanoSaudePg)

}  // namespace
