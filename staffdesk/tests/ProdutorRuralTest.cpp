// The rural-production import and the provider-service recalculation on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosProdutorRural.h"

namespace teste_produtor {
INSTANTIATE_TEST_SUITE_P(Firebird, ProdutorRural, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ProdutorRural, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
