// The change of a contract's code and its deletion on PostgreSQL.
#include "staffdesk/tests/support/CasosUtilitariosContrato.h"

namespace {

class UtilitariosContratoPg : public teste::CasosUtilitariosContrato {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_UTILITARIOS_CONTRATO(UtilitariosContratoPg)

}  // namespace
