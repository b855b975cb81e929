/*
 * Runs the shared apportionment test cases with the Firebird connection type.
 */
#include "wagecore/tests/support/CasosProvisaoFeriasEmDiasRateio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosRateioProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
