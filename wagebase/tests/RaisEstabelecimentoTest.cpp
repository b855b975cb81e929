/*
 * Instantiates the parameterized establishment and generation tests of RAIS once for Firebird and
 * once for PostgreSQL, so each rule runs against both databases.
 */
#include "wagebase/tests/RaisEstabelecimentoCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, RaisEstabelecimento, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RaisEstabelecimento, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, RaisGeracao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RaisGeracao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
