// The time-clock registration history import on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosImportVigilo.h"

namespace teste_import_vigilo {
INSTANTIATE_TEST_SUITE_P(Firebird, ImportVigiloFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportVigiloFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
