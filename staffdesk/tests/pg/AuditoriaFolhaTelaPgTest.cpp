// The payroll audit screen on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosAuditoriaFolhaTela.h"

namespace {

class AuditoriaFolhaTelaPg : public teste::CasosAuditoriaFolhaTela {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_AUDITORIA_FOLHA_TELA(AuditoriaFolhaTelaPg)

}  // namespace
