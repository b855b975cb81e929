// The tax-debit file on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosExportImposto.h"

namespace teste_export_imposto {
INSTANTIATE_TEST_SUITE_P(Firebird, ExportImpostoFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExportImpostoFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
