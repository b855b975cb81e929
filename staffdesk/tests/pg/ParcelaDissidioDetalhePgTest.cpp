// The instalment detail of an agreement calculation on PostgreSQL.
#include "staffdesk/tests/support/CasosParcelaDissidioDetalhe.h"

namespace {

class ParcelaDissidioDetalhePg : public teste::CasosParcelaDissidioDetalhe {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_PARCELA_DISSIDIO_DETALHE(ParcelaDissidioDetalhePg)

}  // namespace
