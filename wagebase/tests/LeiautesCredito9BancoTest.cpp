// Database cases of the Itaú, cooperative, Safra and Original credit files and the payment
// spreadsheets on Firebird and PostgreSQL.
#include "wagebase/tests/LeiautesCredito9Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesItauHolerite240, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeiautesItauHolerite240, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesCredito9Banco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeiautesCredito9Banco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
