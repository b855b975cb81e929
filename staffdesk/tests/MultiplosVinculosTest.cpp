// The multiple-employment tables generation on embedded Firebird.
#include "staffdesk/tests/support/CasosMultiplosVinculos.h"

namespace teste_multiplos_vinculos {
INSTANTIATE_TEST_SUITE_P(Firebird, MultiplosVinculosFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
