#include "wagebase/tests/SefipInfoEmpresaCasos.h"

namespace teste_sefip_info {
INSTANTIATE_TEST_SUITE_P(Firebird, SefipInfoEmpresa, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste_sefip_info
