// The company-specific records of the Vroz service on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosExportaVroz.h"

namespace teste_exporta_vroz {
INSTANTIATE_TEST_SUITE_P(Firebird, ExportaVrozFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExportaVrozFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
