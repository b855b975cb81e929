// The correction of acquisition periods with suspensions on the PostgreSQL
// database.
#include "staffdesk/tests/support/CasosCorrecaoPerAquisSuspensao.h"

namespace {

class CorrSuspPg : public teste_correcao_susp::CasosCorrecaoPerAquisSuspensao {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CORRECAO_PER_AQUIS_SUSPENSAO(CorrSuspPg)

}  // namespace
