#include "wagebase/tests/SefipMovimentoCasos.h"

namespace teste_sefip_mov {
INSTANTIATE_TEST_SUITE_P(Firebird, SefipMovimento, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SefipMovimento, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste_sefip_mov
