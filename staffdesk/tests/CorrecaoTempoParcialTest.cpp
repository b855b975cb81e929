// The part-time correction of schedule histories on Firebird.
#include "staffdesk/tests/support/CasosCorrecaoTempoParcial.h"

namespace teste_tempo_parcial {
INSTANTIATE_TEST_SUITE_P(Firebird, TempoParcialFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
