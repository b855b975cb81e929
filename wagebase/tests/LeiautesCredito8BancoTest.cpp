// Database cases of the FEBRABAN PIX, Bradesco and ABC Brasil credit layouts on Firebird and PostgreSQL.
#include "wagebase/tests/LeiautesCredito8Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesCredito8Banco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeiautesCredito8Banco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
