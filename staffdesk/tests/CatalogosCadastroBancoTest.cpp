// The registration look-ups of reasons and contracts on Firebird.
#include "staffdesk/tests/support/CasosCatalogosCadastro.h"

namespace {

class CatalogosCadastroFb : public teste::CasosCatalogosCadastro {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CATALOGOS_CADASTRO(CatalogosCadastroFb)

}  // namespace
