// The Sodexo voucher order and the Passe Fácil / Prodata files on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosCartoesVtSodexo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CartoesVtSodexo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CartoesVtSodexo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
