// The periodic eSocial events screen and its parameter panel on Firebird.
#include "staffdesk/tests/support/CasosTelaEventosPeriodicos.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, TelaPeriodicoseSocial, ::testing::Values(pl::TTipoCon::FireBird));
}
