// Database cases of the payees a bank would refuse, in each layout family, on Firebird and PostgreSQL.
#include "wagebase/tests/FavorecidosRecusadosCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, FavorecidosRecusados, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, FavorecidosRecusados, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste_regras
