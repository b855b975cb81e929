#include "LoteBlocoCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosLoteBloco, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosLoteBloco, ::testing::Values(TTipoCon::PostgreSQL));
}
