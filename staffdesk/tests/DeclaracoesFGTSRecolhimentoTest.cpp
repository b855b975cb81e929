// FGTS payment postings on the embedded Firebird database.
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "staffdesk/tests/support/CasosFGTSRecolhimento.h"

namespace {

class FGTSRecolhFb : public teste_fgts_recolh::CasosFGTSRecolhimento {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FGTS_RECOLH(FGTSRecolhFb)

}  // namespace
