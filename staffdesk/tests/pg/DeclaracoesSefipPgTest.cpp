// The SEFIP / FGTS Digital screen on the PostgreSQL.
#include "staffdesk/tests/support/CasosDeclaracoesSefip.h"

namespace {

class DeclSefipPg : public teste_decl_sefip::CasosDeclaracoesSefip {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_DECL_SEFIP_PAINEL(DeclSefipPg)
CASOS_DECL_SEFIP_EXECUCAO(DeclSefipPg)

}  // namespace
