// The time clock's movement import on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosImportVigiloMov.h"

namespace teste_vigilo_mov {
INSTANTIATE_TEST_SUITE_P(Firebird, ImportVigiloMovFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportVigiloMovFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
