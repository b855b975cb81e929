// The union and process copies on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCopiasSindicatoProcesso.h"

namespace teste_copias_sind_proc {
INSTANTIATE_TEST_SUITE_P(Firebird, CopiasSindProcFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CopiasSindProcFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
