// The collective vacation's removal and redo, a contract's removal and June's provisions
// stopped at every statement, on the embedded Firebird database.
#include "staffdesk/tests/support/CasosParadasRemocoes.h"

namespace {

class ParadasRemocoesFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_PARADAS_REMOCOES(ParadasRemocoesFb)
CASOS_PARADAS_REMOCOES_RECALCULO(ParadasRemocoesFb)
CASOS_PARADAS_PROVISOES(ParadasRemocoesFb)

}  // namespace
