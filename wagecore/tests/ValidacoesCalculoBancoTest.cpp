#include "wagecore/tests/support/CasosValidacoesCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosValidacoesCalculo, ::testing::Values(pl::TTipoCon::FireBird));
}
