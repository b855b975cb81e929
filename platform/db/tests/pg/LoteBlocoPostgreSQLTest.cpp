#include "../LoteBlocoCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosLoteBloco, ::testing::Values(TTipoCon::PostgreSQL));
}
