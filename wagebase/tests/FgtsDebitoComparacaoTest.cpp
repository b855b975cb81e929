#include "wagebase/tests/FgtsDebitoComparacaoCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, FgtsDebitoComparacao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, FgtsDebitoComparacao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
