// Previous-period postings wizard on Firebird.
#include "staffdesk/tests/support/CasosGerarLctoHoras.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, GerarLctoHoras, ::testing::Values(pl::TTipoCon::FireBird));
}
