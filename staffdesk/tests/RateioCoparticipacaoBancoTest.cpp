// The company share's plan rows on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosRateioCoparticipacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, RateioCoparticipacaoBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RateioCoparticipacaoBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
