// The co-participation template on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosModeloCoparticipacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ModeloCoparticipacao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ModeloCoparticipacao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
