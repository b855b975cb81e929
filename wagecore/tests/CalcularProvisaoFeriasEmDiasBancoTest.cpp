/*
 * Runs the shared suite of by-day vacation provision cases on Firebird.
 */
#include "wagecore/tests/support/CasosCalcularProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCalcularProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
