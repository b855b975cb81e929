// The salary totals ".FUN" files on Firebird.
#include "staffdesk/tests/support/CasosExportTotFunc.h"

namespace teste_export_tot_func {
INSTANTIATE_TEST_SUITE_P(Firebird, ExportTotFuncFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
