// The configuration duplication screens and the users' date limits on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosDuplicarConfiguracoes.h"

namespace {

class DuplicarConfigPg : public teste::CasosDuplicarConfiguracoes {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_DUPLICAR_CONFIG_EMPRESA(DuplicarConfigPg)
CASOS_DUPLICAR_SIND_AVISO(DuplicarConfigPg)
CASOS_DEF_LCTO_USU(DuplicarConfigPg)
CASOS_DUPLICAR_ORGANOGRAMA(DuplicarConfigPg)

}  // namespace
