#include "wagebase/tests/SefipPassoEmpresaCasos.h"

namespace teste_sefip_passo {
INSTANTIATE_TEST_SUITE_P(Firebird, SefipPassoEmpresa, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SefipPassoEmpresa, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste_sefip_passo
