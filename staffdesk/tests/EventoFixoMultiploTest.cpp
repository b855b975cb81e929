// Bulk fixed events on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosEventoFixoMultiplo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, EventoFixoMultiplo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EventoFixoMultiplo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
