#include "wagebase/tests/SefipInfoEmpresaCasos.h"

namespace teste_sefip_info {
INSTANTIATE_TEST_SUITE_P(Firebird, SefipInfoEmpresa, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SefipInfoEmpresa, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste_sefip_info
