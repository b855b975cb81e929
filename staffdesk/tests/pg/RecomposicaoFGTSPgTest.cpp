// The FGTS Digital recomposition file on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosRecomposicaoFGTS.h"

namespace {

class RecompFgtsPg : public teste_recomp::CasosRecomposicaoFGTS {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_RECOMPOSICAO_FGTS(RecompFgtsPg)

}  // namespace
