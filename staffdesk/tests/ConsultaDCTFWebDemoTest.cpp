// The DCTFWeb consultation of the demo company through the host, on Firebird.
#include "staffdesk/tests/support/CasosConsultaDCTFWebDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ConsultaDCTFWebDemo, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
