// The BI export's employees file on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosExportProjBI.h"

namespace teste_projbi {
INSTANTIATE_TEST_SUITE_P(Firebird, ProjBIFuncionarios, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ProjBIFuncionarios, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, ProjBINoveArquivos, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ProjBINoveArquivos, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, ProjBITela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ProjBITela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
