/*
 * Runs each kept look-up test on Firebird and again on PostgreSQL.
 */
#include "LeiturasMemorizadasCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosLeiturasMemorizadas, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosLeiturasMemorizadas, ::testing::Values(TTipoCon::PostgreSQL));
}
