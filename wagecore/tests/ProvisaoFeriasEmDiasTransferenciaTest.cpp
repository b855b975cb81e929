/*
 * Runs the parameterized transfer cases of the vacation provision against Firebird.
 */
#include "wagecore/tests/support/CasosTransferenciaProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosTransferenciaProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
