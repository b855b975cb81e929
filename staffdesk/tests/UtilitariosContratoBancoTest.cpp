// The change of a contract's code and its deletion on FireBird.
#include "staffdesk/tests/support/CasosUtilitariosContrato.h"

namespace {

class UtilitariosContratoFb : public teste::CasosUtilitariosContrato {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_UTILITARIOS_CONTRATO(UtilitariosContratoFb)

}  // namespace
