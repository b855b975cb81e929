// GPS values, occupational health, eSocial tests, lotações, events and
// contracts of the field expressions on Firebird.
#include "staffdesk/tests/support/CasosExpressoesCampo3.h"

using namespace teste;

namespace {

class ExpressoesCampo3Fb : public teste::CasosExpressoesCampo3 {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EXPRESSOES_CAMPO3_GPS(ExpressoesCampo3Fb)
CASOS_EXPRESSOES_CAMPO3_SST(ExpressoesCampo3Fb)
CASOS_EXPRESSOES_CAMPO3_ESOCIAL(ExpressoesCampo3Fb)
CASOS_EXPRESSOES_CAMPO3_LOTACAO(ExpressoesCampo3Fb)
CASOS_EXPRESSOES_CAMPO3_EVENTOS(ExpressoesCampo3Fb)
CASOS_EXPRESSOES_CAMPO3_CONTRATOS(ExpressoesCampo3Fb)
CASOS_EXPRESSOES_CAMPO3_DISPONIVEIS(ExpressoesCampo3Fb)

}  // namespace
