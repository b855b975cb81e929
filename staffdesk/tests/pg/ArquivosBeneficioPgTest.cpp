// The benefit-card order screens on PostgreSQL.
#include "staffdesk/tests/support/CasosArquivosBeneficio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ArquivosBeneficio, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
