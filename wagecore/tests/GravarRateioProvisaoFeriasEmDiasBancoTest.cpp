/*
 * Runs the shared cases of CasosGravarRateioProvisaoFeriasEmDias against a Firebird connection.
 */
#include "wagecore/tests/support/CasosGravarRateioProvisaoFeriasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGravarRateioProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
