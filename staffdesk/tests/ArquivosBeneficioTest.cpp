// The benefit-card order screens on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosArquivosBeneficio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ArquivosBeneficio, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ArquivosBeneficio, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
