// The demo's eSocial events received in transaction order by a reader of
// eSocial's rules, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosRecepcaoeSocialDemo.h"

namespace {

class RecepcaoeSocialDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_RECEPCAO_ESOCIAL_DEMO(RecepcaoeSocialDemoPg)

}  // namespace
