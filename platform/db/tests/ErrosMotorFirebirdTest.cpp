/*
 * Runs the CasosErrosMotor suite twice, with Firebird and then PostgreSQL as parameter.
 */
#include "ErrosMotorCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosErrosMotor, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosErrosMotor, ::testing::Values(TTipoCon::PostgreSQL));
}  // namespace pl::teste
