// The correction of acquisition periods with suspensions on the embedded
// Firebird database.
#include "staffdesk/tests/support/CasosCorrecaoPerAquisSuspensao.h"

namespace {

class CorrSuspFb : public teste_correcao_susp::CasosCorrecaoPerAquisSuspensao {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CORRECAO_PER_AQUIS_SUSPENSAO(CorrSuspFb)

}  // namespace
