// The salary-structure readjustment on PostgreSQL.
#include "staffdesk/tests/support/CasosTabelaSalManut.h"

namespace {

class TabelaSalManutPg : public teste::CasosTabelaSalManut {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TABELA_SAL_MANUT(TabelaSalManutPg)

}  // namespace
