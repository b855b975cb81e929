// The active employees consultation on PostgreSQL.
#include "staffdesk/tests/support/CasosFuncAtivo.h"

namespace {

class FuncAtivoPg : public teste::CasosFuncAtivo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FUNC_ATIVO(FuncAtivoPg)

}  // namespace
