// The duplication of payments to third parties on Firebird.
#include "staffdesk/tests/support/CasosTerceiroPgtoLcto.h"

namespace {

class TerceiroPgtoLctoFb : public teste_terceiro_pgto::CasosTerceiroPgtoLcto {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_TERCEIRO_PGTO_LCTO(TerceiroPgtoLctoFb)

}  // namespace
