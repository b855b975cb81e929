// The collective vacation's inclusion on PostgreSQL.
#include "staffdesk/tests/support/CasosFeriasColetivaInclusao.h"

namespace {

class FeriasColetivaInclusaoPg : public teste::CasosFeriasColetivaInclusao {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FERIAS_COLETIVA_INCLUSAO(FeriasColetivaInclusaoPg)

}  // namespace
