#include "staffdesk/tests/support/CasosProdutorRural.h"

namespace teste_produtor {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ProdutorRural, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
