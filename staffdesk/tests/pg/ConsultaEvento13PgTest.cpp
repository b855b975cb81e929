// The 13th-salary events query on PostgreSQL.
#include "staffdesk/tests/support/CasosConsultaEvento13.h"

namespace {

class ConsultaEvento13Pg : public teste::CasosConsultaEvento13 {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONSULTA_EVENTO_13(ConsultaEvento13Pg)

}  // namespace
