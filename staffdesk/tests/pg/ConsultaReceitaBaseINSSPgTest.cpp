// The INSS revenue-base detail on PostgreSQL.
#include "staffdesk/tests/support/CasosConsultaReceitaBaseINSS.h"

namespace {

class ConsultaReceitaBaseINSSPg : public teste::CasosConsultaReceitaBaseINSS {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONSULTA_RECEITA_BASE_INSS(ConsultaReceitaBaseINSSPg)

}  // namespace
