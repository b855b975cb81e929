// The payroll audit screen on Firebird.
#include "staffdesk/tests/support/CasosAuditoriaFolhaTela.h"

namespace {

class AuditoriaFolhaTelaFb : public teste::CasosAuditoriaFolhaTela {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_AUDITORIA_FOLHA_TELA(AuditoriaFolhaTelaFb)

}  // namespace
