#include "staffdesk/tests/support/CasosEventoFixoMultiplo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EventoFixoMultiplo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
