// The screens relating the payroll events to eSocial on PostgreSQL.
#include "staffdesk/tests/support/CasosRelacEventoeSocial.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelacEventoeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelacNaturezaeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
