// The Banpará and Caruana registration files on PostgreSQL.
#include "staffdesk/tests/support/CasosContasBancarias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ContasBancarias, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
