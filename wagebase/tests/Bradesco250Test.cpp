// The Bradesco 250-position payslip remittance on Firebird and PostgreSQL.
#include "wagebase/tests/Bradesco250Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, Bradesco250, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Bradesco250, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
