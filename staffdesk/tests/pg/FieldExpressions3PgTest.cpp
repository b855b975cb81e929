// GPS values, occupational health, eSocial tests, lotações, events and
// contracts of the field expressions on PostgreSQL
// (FOLHA_PG).
#include "staffdesk/tests/support/CasosExpressoesCampo3.h"

using namespace teste;

namespace {

class ExpressoesCampo3Pg : public teste::CasosExpressoesCampo3 {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EXPRESSOES_CAMPO3_GPS(ExpressoesCampo3Pg)
CASOS_EXPRESSOES_CAMPO3_SST(ExpressoesCampo3Pg)
CASOS_EXPRESSOES_CAMPO3_ESOCIAL(ExpressoesCampo3Pg)
CASOS_EXPRESSOES_CAMPO3_LOTACAO(ExpressoesCampo3Pg)
CASOS_EXPRESSOES_CAMPO3_EVENTOS(ExpressoesCampo3Pg)
CASOS_EXPRESSOES_CAMPO3_CONTRATOS(ExpressoesCampo3Pg)
CASOS_EXPRESSOES_CAMPO3_DISPONIVEIS(ExpressoesCampo3Pg)

}  // namespace
