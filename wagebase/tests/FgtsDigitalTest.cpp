#include "wagebase/tests/FgtsDigitalCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, FgtsDigital, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, FgtsDigital, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
