#include "wagecore/tests/support/CasosPassosProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosPassosProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosSaidaTransferenciaFilial, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
