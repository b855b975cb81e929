// FGTS payment postings on the PostgreSQL.
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "staffdesk/tests/support/CasosFGTSRecolhimento.h"

namespace {

class FGTSRecolhPg : public teste_fgts_recolh::CasosFGTSRecolhimento {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FGTS_RECOLH(FGTSRecolhPg)

}  // namespace
