#include "wagecore/tests/support/CasosConsultaMedia.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosConsultaMedia, ::testing::Values(pl::TTipoCon::FireBird));
}
