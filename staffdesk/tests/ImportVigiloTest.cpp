// The time-clock registration history import on Firebird.
#include "staffdesk/tests/support/CasosImportVigilo.h"

namespace teste_import_vigilo {
INSTANTIATE_TEST_SUITE_P(Firebird, ImportVigiloFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
