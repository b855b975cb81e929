// The removal screens after eSocial processed what they remove, on
// PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosRemocaoProcessadaeSocialDemo.h"

namespace {

class RemocaoProcessadaeSocialDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_REMOCAO_PROCESSADA_ESOCIAL_DEMO(RemocaoProcessadaeSocialDemoPg)

}  // namespace
