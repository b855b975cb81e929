#include "wagecore/tests/support/CasosRemocaoProvisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRemocaoProvisao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
