// The cadastral qualification batch screen on PostgreSQL.
#include "staffdesk/tests/support/CasosQualifArq.h"

namespace {

class QualifArqPg : public teste::CasosQualifArq {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_QUALIF_ARQ(QualifArqPg)

}  // namespace
