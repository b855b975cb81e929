// The generator update utility on PostgreSQL.
#include "staffdesk/tests/support/CasosCorrecaoGenerators.h"

namespace teste_corrige_gen {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CorrecaoGeneratorsFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
