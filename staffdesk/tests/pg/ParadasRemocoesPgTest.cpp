// The collective vacation's removal and redo, a contract's removal and June's provisions
// stopped at every statement, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosParadasRemocoes.h"

namespace {

class ParadasRemocoesPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_PARADAS_REMOCOES(ParadasRemocoesPg)
CASOS_PARADAS_REMOCOES_RECALCULO(ParadasRemocoesPg)
CASOS_PARADAS_PROVISOES(ParadasRemocoesPg)

}  // namespace
