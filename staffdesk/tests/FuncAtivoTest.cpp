// The active employees consultation on Firebird.
#include "staffdesk/tests/support/CasosFuncAtivo.h"

namespace {

class FuncAtivoFb : public teste::CasosFuncAtivo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FUNC_ATIVO(FuncAtivoFb)

}  // namespace
