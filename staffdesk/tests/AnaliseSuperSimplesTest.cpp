// The Super Simples analysis file on Firebird.
#include "staffdesk/tests/support/CasosAnaliseSuperSimples.h"

namespace teste_super_simples {
INSTANTIATE_TEST_SUITE_P(Firebird, AnaliseSuperSimplesFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
