// The agreement check screens with their grids and totals on PostgreSQL.
#include "staffdesk/tests/support/CasosConferenciaDissidioTelas.h"

namespace {

class ConferenciaDissidioTelasPg : public teste::CasosConferenciaDissidioTelas {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONFERENCIA_DISSIDIO_EFETIVADO(ConferenciaDissidioTelasPg)
CASOS_CONFERENCIA_DISSIDIO_RASCUNHO(ConferenciaDissidioTelasPg)
CASOS_CALCULO_DISSIDIO_PARAMETRO(ConferenciaDissidioTelasPg)

}  // namespace
