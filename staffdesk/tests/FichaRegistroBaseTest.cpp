// The record-sheet base and its loaders on Firebird.
#include "staffdesk/tests/support/CasosFichaRegistroBase.h"
#include "staffdesk/tests/support/CasosFichaRegistroEventos.h"
#include "staffdesk/tests/support/CasosFichaRegistroRel.h"
#include "staffdesk/tests/support/CasosFichaRegistroTela.h"

namespace {

class FichaRegistroBaseFb : public teste::CasosFichaRegistroBase {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FICHA_REGISTRO_BASE(FichaRegistroBaseFb)
CASOS_FICHA_REGISTRO_EVENTOS(FichaRegistroBaseFb)

class FichaRegistroTelaFb : public teste::CasosFichaRegistroTela {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FICHA_REGISTRO_TELA(FichaRegistroTelaFb)

class FichaRegistroRelFb : public teste::CasosFichaRegistroRel {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FICHA_REGISTRO_REL(FichaRegistroRelFb)

}  // namespace
