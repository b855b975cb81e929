// The DCTFWeb consultation of the demo company through the host, on PostgreSQL.
#include "staffdesk/tests/support/CasosConsultaDCTFWebDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ConsultaDCTFWebDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
