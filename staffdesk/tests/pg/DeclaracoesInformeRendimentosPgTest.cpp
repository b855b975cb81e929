// The electronic income statements on PostgreSQL.
#include "staffdesk/tests/support/CasosInformeRendimentos.h"

namespace {

class InformeRendPg : public teste_informe_rend::CasosInformeRendimentos {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_INFORME_REND(InformeRendPg)

}  // namespace
