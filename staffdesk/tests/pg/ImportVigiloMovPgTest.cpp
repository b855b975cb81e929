// The time clock's movement import on PostgreSQL.
#include "staffdesk/tests/support/CasosImportVigiloMov.h"

namespace teste_vigilo_mov {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportVigiloMovFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
