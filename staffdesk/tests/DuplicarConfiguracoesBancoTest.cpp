// The configuration duplication screens and the users' date limits on Firebird.
#include "staffdesk/tests/support/CasosDuplicarConfiguracoes.h"

namespace {

class DuplicarConfigFb : public teste::CasosDuplicarConfiguracoes {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_DUPLICAR_CONFIG_EMPRESA(DuplicarConfigFb)
CASOS_DUPLICAR_SIND_AVISO(DuplicarConfigFb)
CASOS_DEF_LCTO_USU(DuplicarConfigFb)
CASOS_DUPLICAR_ORGANOGRAMA(DuplicarConfigFb)

}  // namespace
