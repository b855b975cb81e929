/*
 * Runs the shared suite of by-day vacation provision value cases on Firebird.
 */
#include "wagecore/tests/support/CasosCalcularProvisaoFeriasEmDiasValores.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCalcularProvisaoFeriasEmDiasValores, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
