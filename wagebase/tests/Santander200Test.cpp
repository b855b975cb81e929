// The Santander 200-position payslip file on Firebird and PostgreSQL.
#include "wagebase/tests/Santander200Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, Santander200, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Santander200, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
