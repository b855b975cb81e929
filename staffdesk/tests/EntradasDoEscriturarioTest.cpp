// The clerk's entries on the demo (signals at the first write, a sheet
// imported twice, a contract dismissed after the month, the amounts' bound)
// and what happens to them up to the commit (stops at every read, a long
// sheet, concurrent imports, refusals, a full disk) on the embedded Firebird
// database.
#include "staffdesk/tests/support/CasosEntradasAteOCommit.h"

namespace {

class EntradasDoEscriturarioFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_ENTRADAS_DO_ESCRITURARIO(EntradasDoEscriturarioFb)
CASOS_ENTRADAS_ATE_O_COMMIT(EntradasDoEscriturarioFb)

}  // namespace
