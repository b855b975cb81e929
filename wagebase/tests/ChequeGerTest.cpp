// Salary cheques on Firebird and PostgreSQL.
#include "wagebase/tests/ChequeGerCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, ChequeGer, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ChequeGer, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
