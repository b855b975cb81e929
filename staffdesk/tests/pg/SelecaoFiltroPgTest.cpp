// The module selection and the menus by company settings on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosSelecaoFiltro.h"

namespace {

class SelecaoFiltroPg : public teste::CasosSelecaoFiltro {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_SELECAO_FILTRO(SelecaoFiltroPg)

}  // namespace
