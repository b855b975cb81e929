// The transfer of a contract to another company or branch on FireBird.
#include "staffdesk/tests/support/CasosTransferenciaDemo.h"
#include "staffdesk/tests/support/CasosEmpregadoObraTomador.h"
#include "staffdesk/tests/support/CasosMudancaCPF.h"
#include "staffdesk/tests/support/CasosTransferenciaExecucao.h"
#include "staffdesk/tests/support/CasosTransferenciaServicos.h"

namespace {

using namespace teste;

// Binds the shared transfer cases to Firebird; the database type is all it supplies.
class TransferenciaFb : public teste::CasosTransferencia {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

// Six groups of cases run on this one fixture class, so a test name must not repeat between
// groups.
CASOS_TRANSFERENCIA(TransferenciaFb)
CASOS_TRANSFERENCIA_SERVICOS(TransferenciaFb)
CASOS_TRANSFERENCIA_SQL(TransferenciaFb)
CASOS_TRANSFERENCIA_EXECUCAO(TransferenciaFb)
CASOS_MUDANCA_CPF(TransferenciaFb)
CASOS_EMPREGADO_OBRA_TOMADOR(TransferenciaFb)

class TransferenciaFbDemo : public teste::CasosTransferenciaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

// The demo cases need their own class because they build on a different base fixture.
CASOS_TRANSFERENCIA_DEMO(TransferenciaFbDemo)

}  // namespace
