#include "wagecore/tests/support/CasosGravacaoHistorico.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravacaoHistorico, ::testing::Values(pl::TTipoCon::FireBird));
}

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosFeriasEvDcto, ::testing::Values(pl::TTipoCon::FireBird));
}
