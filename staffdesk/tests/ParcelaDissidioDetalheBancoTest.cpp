// The instalment detail of an agreement calculation on FireBird.
#include "staffdesk/tests/support/CasosParcelaDissidioDetalhe.h"

namespace {

class ParcelaDissidioDetalheFb : public teste::CasosParcelaDissidioDetalhe {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_PARCELA_DISSIDIO_DETALHE(ParcelaDissidioDetalheFb)

}  // namespace
