// The duplication of payments to other companies on Firebird.
#include "staffdesk/tests/support/CasosDuplicarPgtoOutEmp.h"

namespace {

class PgtoOutEmpFb : public teste_pgto_out_emp::CasosDuplicarPgtoOutEmp {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_DUPLICAR_PGTO_OUT_EMP(PgtoOutEmpFb)

}  // namespace
