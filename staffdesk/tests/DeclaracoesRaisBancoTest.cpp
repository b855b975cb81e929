// The RAIS of a base year on the embedded Firebird database.
#include "staffdesk/tests/support/CasosDeclaracoesRais.h"

namespace {

class DeclRaisFb : public teste_decl_rais::CasosDeclaracoesRais {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_DECL_RAIS_ARQUIVO(DeclRaisFb)
CASOS_DECL_RAIS_ARQUIVO_GOLDEN(DeclRaisFb)
CASOS_DECL_RAIS_GRAVACAO(DeclRaisFb)
CASOS_DECL_RAIS_GERACAO(DeclRaisFb)

}  // namespace
