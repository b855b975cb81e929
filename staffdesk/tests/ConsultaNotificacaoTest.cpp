// The notifications consultation on Firebird.
#include "staffdesk/tests/support/CasosConsultaNotificacao.h"

namespace {

// Runs the shared notification cases on Firebird; the fixture adds only the database type that
// Tipo returns.
class ConsultaNotificacaoFb : public teste::CasosConsultaNotificacao {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONSULTA_NOTIFICACAO(ConsultaNotificacaoFb)

}  // namespace
