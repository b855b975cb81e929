// The company share's plan rows on Firebird.
#include "staffdesk/tests/support/CasosRateioCoparticipacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, RateioCoparticipacaoBanco, ::testing::Values(pl::TTipoCon::FireBird));
}
