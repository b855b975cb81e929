#include "LoteColunasCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosLoteColunas, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosLoteColunas, ::testing::Values(TTipoCon::PostgreSQL));
}
