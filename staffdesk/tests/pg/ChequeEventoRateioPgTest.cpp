/*
 * Runs two suites of the shared header, ChequeGer and CalculoEventoRateio, each with PostgreSQL as
 * parameter.
 */
#include "staffdesk/tests/support/CasosChequeEventoRateio.h"

namespace teste_cheque {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ChequeGer, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CalculoEventoRateio, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste_cheque
