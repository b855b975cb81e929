// The duplication of payments to other companies on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosDuplicarPgtoOutEmp.h"

namespace {

class PgtoOutEmpPg : public teste_pgto_out_emp::CasosDuplicarPgtoOutEmp {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_DUPLICAR_PGTO_OUT_EMP(PgtoOutEmpPg)

}  // namespace
