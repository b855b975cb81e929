// The cadastral qualification batch screen on Firebird.
#include "staffdesk/tests/support/CasosQualifArq.h"

namespace {

class QualifArqFb : public teste::CasosQualifArq {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_QUALIF_ARQ(QualifArqFb)

}  // namespace
