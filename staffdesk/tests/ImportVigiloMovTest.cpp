// The time clock's movement import on Firebird.
#include "staffdesk/tests/support/CasosImportVigiloMov.h"

namespace teste_vigilo_mov {
INSTANTIATE_TEST_SUITE_P(Firebird, ImportVigiloMovFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
