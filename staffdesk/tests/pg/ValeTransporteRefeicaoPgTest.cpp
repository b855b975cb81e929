// The transport and meal voucher consultation on PostgreSQL.
#include "staffdesk/tests/support/CasosValeTransporteRefeicao.h"

namespace {

class ValeTransporteRefeicaoPg : public teste::CasosValeTransporteRefeicao {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_VALE_TRANSPORTE_REFEICAO(ValeTransporteRefeicaoPg)

}  // namespace
