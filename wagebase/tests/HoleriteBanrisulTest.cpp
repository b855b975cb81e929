// The Banrisul payslip file on Firebird and PostgreSQL.
#include "wagebase/tests/HoleriteBanrisulCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, HoleriteBanrisul, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, HoleriteBanrisul, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
