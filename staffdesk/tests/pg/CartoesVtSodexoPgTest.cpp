// The Sodexo voucher order and the Passe Fácil / Prodata files on PostgreSQL.
#include "staffdesk/tests/support/CasosCartoesVtSodexo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CartoesVtSodexo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
