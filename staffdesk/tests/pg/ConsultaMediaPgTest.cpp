// The averages consultation on PostgreSQL.
#include "staffdesk/tests/support/CasosConsultaMedia.h"

namespace {

class ConsultaMediaPg : public teste::CasosConsultaMedia {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONSULTA_MEDIA(ConsultaMediaPg)

}  // namespace
