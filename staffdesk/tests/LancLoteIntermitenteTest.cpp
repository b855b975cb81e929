// Convocation batch entry on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosLancLoteIntermitente.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LancLoteIntermitente, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LancLoteIntermitente, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
