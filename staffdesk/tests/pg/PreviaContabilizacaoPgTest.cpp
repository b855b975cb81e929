// The accounting preview on PostgreSQL.
#include "staffdesk/tests/support/CasosPreviaContabilizacao.h"

namespace {

class PreviaContabilizacaoPg : public teste::CasosPreviaContabilizacao {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_PREVIA_CONTABILIZACAO(PreviaContabilizacaoPg)

}  // namespace
