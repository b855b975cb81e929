// The time-clock employee export on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosExportVigilo.h"

namespace teste_export_vigilo {
INSTANTIATE_TEST_SUITE_P(Firebird, ExportVigiloFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExportVigiloFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
