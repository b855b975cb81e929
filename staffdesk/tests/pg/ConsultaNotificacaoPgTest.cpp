// The notifications consultation on PostgreSQL.
#include "staffdesk/tests/support/CasosConsultaNotificacao.h"

namespace {

// Supplies only the database type; the cases come from the shared header through the macro below.
class ConsultaNotificacaoPg : public teste::CasosConsultaNotificacao {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONSULTA_NOTIFICACAO(ConsultaNotificacaoPg)

}  // namespace
