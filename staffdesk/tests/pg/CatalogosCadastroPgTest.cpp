// The registration look-ups of reasons and contracts on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosCatalogosCadastro.h"

namespace {

class CatalogosCadastroPg : public teste::CasosCatalogosCadastro {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CATALOGOS_CADASTRO(CatalogosCadastroPg)

}  // namespace
