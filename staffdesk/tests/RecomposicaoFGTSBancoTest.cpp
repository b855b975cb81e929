// The FGTS Digital recomposition file on the embedded Firebird database.
#include "staffdesk/tests/support/CasosRecomposicaoFGTS.h"

namespace {

class RecompFgtsFb : public teste_recomp::CasosRecomposicaoFGTS {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_RECOMPOSICAO_FGTS(RecompFgtsFb)

}  // namespace
