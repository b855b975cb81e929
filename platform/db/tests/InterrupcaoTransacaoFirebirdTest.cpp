/*
 * Instantiates the stop-request tests for both engines; a test that gets no database is skipped.
 */
#include "InterrupcaoTransacaoCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosInterrupcaoTransacao, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosInterrupcaoTransacao, ::testing::Values(TTipoCon::PostgreSQL));
}  // namespace pl::teste
