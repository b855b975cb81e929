// The company-specific records of the Vroz service on embedded Firebird.
#include "staffdesk/tests/support/CasosExportaVroz.h"

namespace teste_exporta_vroz {
INSTANTIATE_TEST_SUITE_P(Firebird, ExportaVrozFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
