// A custom consultation run by the payroll's runner on Firebird.
#include "staffdesk/tests/support/CasosConsultaPersonalizada.h"

namespace {

class ConsultaPersonalizadaFb : public teste::CasosConsultaPersonalizada {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONSULTA_PERSONALIZADA(ConsultaPersonalizadaFb)

}  // namespace
