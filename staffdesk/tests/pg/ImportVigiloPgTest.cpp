// The time-clock registration history import on PostgreSQL.
#include "staffdesk/tests/support/CasosImportVigilo.h"

namespace teste_import_vigilo {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportVigiloFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
