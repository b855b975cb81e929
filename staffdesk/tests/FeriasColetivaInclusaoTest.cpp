// The collective vacation's inclusion on Firebird.
#include "staffdesk/tests/support/CasosFeriasColetivaInclusao.h"

namespace {

class FeriasColetivaInclusaoFb : public teste::CasosFeriasColetivaInclusao {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FERIAS_COLETIVA_INCLUSAO(FeriasColetivaInclusaoFb)

}  // namespace
