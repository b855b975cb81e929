// Bulk variable events on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosEventoVarMultiplo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, EventoVarMultiplo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EventoVarMultiplo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
