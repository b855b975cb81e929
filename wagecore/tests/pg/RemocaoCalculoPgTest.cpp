#include "wagecore/tests/support/CasosRemocaoCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosRemocaoCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
