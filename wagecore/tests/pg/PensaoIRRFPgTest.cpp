#include "wagecore/tests/support/CasosPensaoIRRF.h"

namespace teste_pensao {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPensaoIRRF, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
