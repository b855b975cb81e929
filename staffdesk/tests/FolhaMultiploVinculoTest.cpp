// Two contracts of one person in one payroll run, on the embedded Firebird database.
#include "staffdesk/tests/support/CasosFolhaMultiploVinculo.h"

namespace {

class FolhaMultiploVinculoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FOLHA_MULTIPLO_VINCULO(FolhaMultiploVinculoFb)

}  // namespace
