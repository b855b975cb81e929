// The SEFIP / FGTS Digital screen on the embedded Firebird database.
#include "staffdesk/tests/support/CasosDeclaracoesSefip.h"

namespace {

class DeclSefipFb : public teste_decl_sefip::CasosDeclaracoesSefip {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_DECL_SEFIP_PAINEL(DeclSefipFb)
CASOS_DECL_SEFIP_EXECUCAO(DeclSefipFb)

}  // namespace
