#include "wagecore/tests/support/CasosGerarESocialFuncPerCalculo.h"

namespace teste_gerar_esocial {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosGerarESocialFuncPerCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}
