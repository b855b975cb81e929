// The collective vacation and the complementary termination on a database
// made with the standard catalogue, on Firebird.
#include "staffdesk/tests/support/CasosColetivasCatalogo.h"

namespace {

class ColetivasCatalogoFb : public teste_coletivas::CasosCatalogo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_COLETIVAS_CATALOGO(ColetivasCatalogoFb)

}  // namespace
