// The private-pension fund files on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosPrevPrivArquivos.h"

namespace teste_prevpriv {
// The prefix starts the test name, as in Firebird/PrevPrivArquivos, so a gtest filter can pick one
// database. It may repeat across suites, as it does here, but must be unique within one suite.
INSTANTIATE_TEST_SUITE_P(Firebird, PrevPrivArquivos, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PrevPrivArquivos, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, PrevPrivMovimento, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PrevPrivMovimento, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, PrevPrivTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PrevPrivTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
