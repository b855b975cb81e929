// The RAIS of a base year on PostgreSQL.
#include "staffdesk/tests/support/CasosDeclaracoesRais.h"

namespace {

class DeclRaisPg : public teste_decl_rais::CasosDeclaracoesRais {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_DECL_RAIS_ARQUIVO(DeclRaisPg)
CASOS_DECL_RAIS_ARQUIVO_GOLDEN(DeclRaisPg)
CASOS_DECL_RAIS_GRAVACAO(DeclRaisPg)
CASOS_DECL_RAIS_GERACAO(DeclRaisPg)

}  // namespace
