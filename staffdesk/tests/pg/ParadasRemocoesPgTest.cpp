// The collective vacation's removal and redo and a contract's removal
// stopped at every statement, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosParadasRemocoes.h"

namespace {

class ParadasRemocoesPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_PARADAS_REMOCOES(ParadasRemocoesPg)
CASOS_PARADAS_REMOCOES_RECALCULO(ParadasRemocoesPg)

}  // namespace
