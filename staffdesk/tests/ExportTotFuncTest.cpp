// The salary totals ".FUN" files on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosExportTotFunc.h"

namespace teste_export_tot_func {
INSTANTIATE_TEST_SUITE_P(Firebird, ExportTotFuncFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExportTotFuncFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
