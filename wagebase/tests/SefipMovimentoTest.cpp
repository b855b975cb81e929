#include "wagebase/tests/SefipMovimentoCasos.h"

namespace teste_sefip_mov {
INSTANTIATE_TEST_SUITE_P(Firebird, SefipMovimento, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste_sefip_mov
