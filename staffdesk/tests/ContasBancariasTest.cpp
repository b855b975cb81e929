// The Banpará and Caruana registration files on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosContasBancarias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ContasBancarias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ContasBancarias, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
