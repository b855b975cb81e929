// Cheque generation and the calculated events with apportionment on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosChequeEventoRateio.h"

namespace teste_cheque {
INSTANTIATE_TEST_SUITE_P(Firebird, ChequeGer, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ChequeGer, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, CalculoEventoRateio, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CalculoEventoRateio, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste_cheque
