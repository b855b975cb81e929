// The DCTFWeb consultation of the demo company through the host, on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosConsultaDCTFWebDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ConsultaDCTFWebDemo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ConsultaDCTFWebDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
