// The agreement check screens with their grids and totals on FireBird.
#include "staffdesk/tests/support/CasosConferenciaDissidioTelas.h"

namespace {

class ConferenciaDissidioTelasFb : public teste::CasosConferenciaDissidioTelas {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONFERENCIA_DISSIDIO_EFETIVADO(ConferenciaDissidioTelasFb)
CASOS_CONFERENCIA_DISSIDIO_RASCUNHO(ConferenciaDissidioTelasFb)
CASOS_CALCULO_DISSIDIO_PARAMETRO(ConferenciaDissidioTelasFb)

}  // namespace
