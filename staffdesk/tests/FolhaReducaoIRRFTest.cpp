// The reduction of the monthly IRRF of 2026 through the calculation screen, on the embedded Firebird database.
#include "staffdesk/tests/support/CasosReducaoIRRF.h"

namespace {

class FolhaReducaoIRRFFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_REDUCAO_IRRF(FolhaReducaoIRRFFb)

}  // namespace
