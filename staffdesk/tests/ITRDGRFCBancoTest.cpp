// The ITRD quotations and the GRFC late-payment correction on the embedded
// Firebird database.
#include "staffdesk/tests/support/CasosITRDGRFC.h"

namespace {

class ItrdGrfcFb : public teste_itrd::CasosITRDGRFC {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_ITRD_GRFC(ItrdGrfcFb)

}  // namespace
