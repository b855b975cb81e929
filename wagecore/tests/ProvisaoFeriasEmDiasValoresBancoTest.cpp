/*
 * Runs the parameterized value cases of the vacation provision against Firebird.
 */
#include "wagecore/tests/support/CasosProvisaoFeriasEmDiasValores.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosValoresProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
