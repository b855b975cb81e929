// The co-participation template on PostgreSQL.
#include "staffdesk/tests/support/CasosModeloCoparticipacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ModeloCoparticipacao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
