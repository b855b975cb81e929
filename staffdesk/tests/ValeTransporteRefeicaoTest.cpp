// The transport and meal voucher consultation on Firebird.
#include "staffdesk/tests/support/CasosValeTransporteRefeicao.h"

namespace {

class ValeTransporteRefeicaoFb : public teste::CasosValeTransporteRefeicao {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_VALE_TRANSPORTE_REFEICAO(ValeTransporteRefeicaoFb)

}  // namespace
