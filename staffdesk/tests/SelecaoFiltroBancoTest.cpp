// The module selection and the menus by company settings on Firebird.
#include "staffdesk/tests/support/CasosSelecaoFiltro.h"

namespace {

class SelecaoFiltroFb : public teste::CasosSelecaoFiltro {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_SELECAO_FILTRO(SelecaoFiltroFb)

}  // namespace
