// The summarized calculation statement on PostgreSQL.
#include "staffdesk/tests/support/CasosDemonstrativoResumido.h"

namespace {

class DemonstrativoResumidoPg : public teste::CasosDemonstrativoResumido {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_DEMONSTRATIVO_RESUMIDO(DemonstrativoResumidoPg)

}  // namespace
