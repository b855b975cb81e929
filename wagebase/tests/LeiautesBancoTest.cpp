#include "wagebase/tests/LeiautesBancoCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeiautesBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
