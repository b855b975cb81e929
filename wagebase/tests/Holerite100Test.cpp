// The Bradesco and Sicoob 100-position payslip files on Firebird and PostgreSQL.
#include "wagebase/tests/Holerite100Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, Holerite100, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Holerite100, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
