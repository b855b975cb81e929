#include "wagecore/tests/support/CasosSelecaoFuncionarios.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosSelecaoFuncionarios, ::testing::Values(pl::TTipoCon::FireBird));
}
