/*
 * Runs the CasosProvisaoClassica cases with the FireBird connection type as their parameter.
 */
#include "wagecore/tests/support/CasosProvisaoClassica.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosProvisaoClassica, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
