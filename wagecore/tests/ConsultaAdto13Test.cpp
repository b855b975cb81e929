#include "wagecore/tests/support/CasosConsultaAdto13.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosConsultaAdto13, ::testing::Values(pl::TTipoCon::FireBird));
}
