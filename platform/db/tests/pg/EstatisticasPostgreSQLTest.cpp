#include "../EstatisticasCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosEstatisticas, ::testing::Values(TTipoCon::PostgreSQL));
}
