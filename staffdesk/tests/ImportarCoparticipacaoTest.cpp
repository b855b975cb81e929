// The co-participation import screen on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosImportarCoparticipacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ImportarCoparticipacao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportarCoparticipacao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
