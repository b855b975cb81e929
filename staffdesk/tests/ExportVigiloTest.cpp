// The time-clock employee export on Firebird.
#include "staffdesk/tests/support/CasosExportVigilo.h"

namespace teste_export_vigilo {
INSTANTIATE_TEST_SUITE_P(Firebird, ExportVigiloFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
