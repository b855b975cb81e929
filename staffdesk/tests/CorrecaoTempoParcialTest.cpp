// The part-time correction of schedule histories on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCorrecaoTempoParcial.h"

namespace teste_tempo_parcial {
INSTANTIATE_TEST_SUITE_P(Firebird, TempoParcialFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, TempoParcialFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
