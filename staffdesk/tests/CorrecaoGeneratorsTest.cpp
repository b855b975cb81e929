// The generator update utility on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCorrecaoGenerators.h"

namespace teste_corrige_gen {
INSTANTIATE_TEST_SUITE_P(Firebird, CorrecaoGeneratorsFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CorrecaoGeneratorsFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
