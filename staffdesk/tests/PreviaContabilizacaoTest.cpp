// The accounting preview on FireBird.
#include "staffdesk/tests/support/CasosPreviaContabilizacao.h"

namespace {

class PreviaContabilizacaoFb : public teste::CasosPreviaContabilizacao {
 protected:
  // The type is fixed in the class itself, so this fixture needs no test parameter to choose it.
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_PREVIA_CONTABILIZACAO(PreviaContabilizacaoFb)

}  // namespace
