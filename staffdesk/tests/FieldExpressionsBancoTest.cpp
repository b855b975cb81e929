// The field-expression functions that read the database, on Firebird.
#include "staffdesk/tests/support/CasosExpressoesCampo.h"

namespace {

class ExpressoesCampoFb : public teste::CasosExpressoesCampo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EXPRESSOES_CAMPO(ExpressoesCampoFb)

}  // namespace
