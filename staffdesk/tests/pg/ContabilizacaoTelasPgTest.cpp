// The accounting file screen and consultation on PostgreSQL.
#include "staffdesk/tests/support/CasosContabilizacaoTelas.h"

namespace {

class ContabilizacaoTelasPg : public teste_ctbtelas::CasosContabilizacaoTelas {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONTABILIZACAO_TELAS(ContabilizacaoTelasPg)

}  // namespace
