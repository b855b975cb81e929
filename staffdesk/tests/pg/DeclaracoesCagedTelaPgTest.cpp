// The CAGED screen on the PostgreSQL.
#include "staffdesk/tests/support/CasosDeclaracoesCagedTela.h"

namespace {

class DeclCagedTelaPg : public teste_decl_caged_tela::CasosDeclaracoesCagedTela {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_DECL_CAGED_TELA(DeclCagedTelaPg)

}  // namespace
