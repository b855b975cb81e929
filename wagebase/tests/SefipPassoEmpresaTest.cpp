#include "wagebase/tests/SefipPassoEmpresaCasos.h"

namespace teste_sefip_passo {
INSTANTIATE_TEST_SUITE_P(Firebird, SefipPassoEmpresa, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste_sefip_passo
