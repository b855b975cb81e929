// The CAGED screen on the embedded Firebird database.
#include "staffdesk/tests/support/CasosDeclaracoesCagedTela.h"

namespace {

class DeclCagedTelaFb : public teste_decl_caged_tela::CasosDeclaracoesCagedTela {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_DECL_CAGED_TELA(DeclCagedTelaFb)

}  // namespace
