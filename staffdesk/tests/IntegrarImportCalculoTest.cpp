// The integration of imported calculation events on Firebird.
#include "staffdesk/tests/support/CasosIntegrarImportCalculo.h"

namespace {

class IntegrarImportCalculoFb : public teste::CasosIntegrarImportCalculo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_INTEGRAR_IMPORT_CALCULO(IntegrarImportCalculoFb)

}  // namespace
