// The labour allocation screen on PostgreSQL.
#include "staffdesk/tests/support/CasosAlocacaoMaoObra.h"

namespace {

class AlocacaoMaoObraPg : public teste::CasosAlocacaoMaoObra {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_ALOCACAO_MAO_OBRA(AlocacaoMaoObraPg)

}  // namespace
