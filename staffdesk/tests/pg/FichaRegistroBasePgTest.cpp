// The record-sheet base and its loaders on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosFichaRegistroBase.h"
#include "staffdesk/tests/support/CasosFichaRegistroEventos.h"
#include "staffdesk/tests/support/CasosFichaRegistroRel.h"
#include "staffdesk/tests/support/CasosFichaRegistroTela.h"

namespace {

class FichaRegistroBasePg : public teste::CasosFichaRegistroBase {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FICHA_REGISTRO_BASE(FichaRegistroBasePg)
CASOS_FICHA_REGISTRO_EVENTOS(FichaRegistroBasePg)

class FichaRegistroTelaPg : public teste::CasosFichaRegistroTela {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FICHA_REGISTRO_TELA(FichaRegistroTelaPg)

class FichaRegistroRelPg : public teste::CasosFichaRegistroRel {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FICHA_REGISTRO_REL(FichaRegistroRelPg)

}  // namespace
