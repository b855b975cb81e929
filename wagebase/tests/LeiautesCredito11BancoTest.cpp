// Database cases of the Unicred, BRB and Inter credit files on Firebird and PostgreSQL.
#include "wagebase/tests/LeiautesCredito11Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesCredito11Banco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeiautesCredito11Banco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
