// The initial eSocial load screens on Firebird.
#include "staffdesk/tests/support/CasosCargaInicialeSocial.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CargaInicialeSocial, ::testing::Values(pl::TTipoCon::FireBird));
}
