// The Santander 400-position payslip file on Firebird and PostgreSQL.
#include "wagebase/tests/Santander400Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, Santander400, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Santander400, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
