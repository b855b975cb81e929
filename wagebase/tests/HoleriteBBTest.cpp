// The Banco do Brasil payslip file on Firebird and PostgreSQL.
#include "wagebase/tests/HoleriteBBCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, HoleriteBB, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, HoleriteBB, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
